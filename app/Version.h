// The program's product version, as the version box shows it ("Version 4.00").
#pragma once

constexpr int kProductVersionMajor = 4;
constexpr int kProductVersionMinor = 0;
