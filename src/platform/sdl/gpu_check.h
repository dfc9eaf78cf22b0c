// How the desktop backend tells a graphics processor from OpenGL drawn on the CPU: on a machine without
// a GPU (a virtual machine, a virtual display), Mesa's OpenGL is a software rasteriser that costs more of
// the processor than copying the frame to the window does, and tens of megabytes besides.
#pragma once

// Whether the machine shows a device that OpenGL could run on: a DRM render node (/dev/dri/renderD*,
// the open drivers) or NVIDIA's control device; and OpenGL is not forced onto the CPU
// (LIBGL_ALWAYS_SOFTWARE). Without one, any OpenGL there is runs on the CPU.
bool HasGraphicsDevice();

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the CPU: Mesa's
// llvmpipe, softpipe, swrast and the like.
bool IsCpuRasteriser(const char* glRenderer);
