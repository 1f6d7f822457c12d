#pragma once

#include <QString>
#include <optional>

namespace dc {

// Why `address` cannot be the draw server's base address, or nothing when it can: only
// an absolute http or https address with a host, without spaces, a query or a fragment,
// is accepted (the scheme in any case, a trailing slash or a path allowed). The text is
// ready for a box or standard error; write_settings_file refuses with the same text.
std::optional<QString> server_address_problem(const QString& address);

}  // namespace dc
