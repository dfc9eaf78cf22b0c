// A table with one row per attack kind, filled at compile time kind by kind or by runs of kinds: the
// kinds' starts, their updates and their hits on the player are each one such table.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "stage/attacks/attack.h"

template <typename Row>
struct KindTable {
  std::array<Row, kAttackKinds> rows{};

  constexpr void Set(std::initializer_list<int32_t> kinds, Row row) {
    for (int32_t kind : kinds) rows[kind] = row;
  }
  constexpr void Range(int32_t first, int32_t last, Row row) {
    for (int32_t kind = first; kind <= last; ++kind) rows[kind] = row;
  }
};
