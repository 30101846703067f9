/*
 * Reports the version this library was built with, whatever header the caller has.
 */
#include "velmora.h"

const char* VELMORA_CALL Velmora_Version() {
    return VELMORA_VERSION_STRING;
}
