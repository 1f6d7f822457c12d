/*
 * Chooses the label by testing for Four alone; anything else reads "3码".
 */
#include "common/code_mode.h"

namespace dc {

QString code_mode_text(CodeMode mode) {
    return mode == CodeMode::Four ? QStringLiteral("4码") : QStringLiteral("3码");
}

}  // namespace dc
