# Shared set-up of ./play and ./test: installs the Debian packages the build needs when they are missing.
# As root they are installed with apt-get; otherwise the exact apt-get line is printed and the set-up stops.

PACKAGES=(cmake g++ make pkg-config python3 python3-pil libsdl2-dev libsdl2-mixer-dev libpng-dev
          libturbojpeg0-dev unifont lame vorbis-tools libgtest-dev libgmock-dev)
# Only the fuzz build needs these: clang and its runtime, which holds libFuzzer.
FUZZ_PACKAGES=(clang libclang-rt-dev)

# ensure_packages [PACKAGE...]: installs those of the packages (by default PACKAGES) that are missing.
ensure_packages() {
  local missing=()
  local package
  [ $# -gt 0 ] || set -- "${PACKAGES[@]}"
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" ||
    { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
}

# build_tree DIR TYPE [CMAKE ARGUMENTS...]: configures and builds one build tree.
build_tree() {
  local dir=$1 type=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

# build_fuzz_tree DIR: configures and builds the fuzz targets with clang, libFuzzer and the sanitizers.
build_fuzz_tree() {
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DPERUKATORA_SANITIZE=ON \
    -DPERUKATORA_FUZZ=ON >/dev/null
  cmake --build "$1" -j "$(nproc)" --target fuzz_targets
}

# install_content DIR: makes the content generated in build tree DIR available under run/sozai. The new
# content is copied beside the old one and put in its place only once it is complete, so that the game
# never finds its folder half written or gone. A folder that cannot be written is left as it is, and the
# step says so and fails.
install_content() {
  local new=run/sozai.new old=run/sozai.old
  local unwritable=""
  if ! mkdir -p run 2>/dev/null || [ ! -w run ]; then
    unwritable=run
  elif [ -d run/sozai ] && [ ! -w run/sozai ]; then
    unwritable=run/sozai
  fi
  if [ -z "$unwritable" ] && rm -rf "$new" "$old" 2>/dev/null && cp -r "$1/sozai" "$new" 2>/dev/null; then
    if [ ! -e run/sozai ] || mv -T run/sozai "$old"; then
      if mv -T "$new" run/sozai; then
        rm -rf "$old" 2>/dev/null || echo "The content installed before is left in $old: remove it by hand." >&2
        return 0
      fi
      [ -e "$old" ] && mv -T "$old" run/sozai
    fi
    unwritable=run/sozai
  fi
  rm -rf "$new" 2>/dev/null
  local kept="run/sozai is left as it was"
  [ -e run/sozai ] || kept="the game has no content in run/sozai yet"
  echo "The folder ${unwritable:-run} cannot be written, so the content just made was not installed;" \
    "$kept. Make ${unwritable:-run} writable and start again." >&2
  return 1
}
