/*
 * Labels mode index 0 as three-code and any other value as four-code.
 */
#include "validation/validation_constants.h"

namespace dc {

QString mode_key(int mode_index) {
    return mode_index == 0 ? QStringLiteral("3码") : QStringLiteral("4码");
}

}  // namespace dc
