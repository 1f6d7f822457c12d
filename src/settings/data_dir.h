#pragma once

#include <QString>

namespace dc {

// The directory holding the history file and the exports, or why none can be used.
struct DataDirChoice {
    QString directory;
    QString failure;  // the start-up message when `directory` is empty

    bool usable() const { return failure.isEmpty(); }
};

// Where a copy that is not installed goes when the place beside it cannot be written.
enum class UnwritableBeside {
    UsePerUser,  // Linux: a copy in a read-only place still keeps its data
    Fail,        // Windows: a portable copy keeps its data in its own folder or stops
};

// "data" beside a copy run from its build directory or a copied folder, so it can be moved
// as a whole; when that place cannot be written, the per-user directory or the start-up
// failure as `unwritable` says; always the per-user directory for an installed copy, which
// must not write into the system's directories even as root.
DataDirChoice choose_data_dir(const QString& beside_executable, const QString& per_user, bool installed,
                              UnwritableBeside unwritable = UnwritableBeside::UsePerUser);

// The choice for this process. Needs the application object.
DataDirChoice choose_process_data_dir();

// "data" inside the directory of the executable, whatever the working directory is.
QString data_dir_beside_executable();

// ~/.local/share/digit-compass, following XDG_DATA_HOME; on Windows
// %LOCALAPPDATA%\digit-compass.
QString per_user_data_dir();

// True when `executable_dir` is "<prefix>/bin" of a prefix that holds the program's
// installed metadata file; on Windows, when the setup program's uninstaller stands in it.
bool runs_from_installation(const QString& executable_dir);

// The name of the uninstaller that the Windows setup program puts beside the executables.
inline constexpr const char16_t* windows_uninstaller_name = u"uninstall.exe";

}  // namespace dc
