#include "framework/headless/HeadlessTest.h"
