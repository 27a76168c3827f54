// Built into each target with TAVRO_START_VALUES_LAYER, the highest layer it uses.
#include "fuzz_support.h"

namespace TAVRO_START_VALUES_LAYER {
void restore_start_values();
}

void fuzz_support::restore_start_values() { TAVRO_START_VALUES_LAYER::restore_start_values(); }
