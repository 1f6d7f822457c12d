#pragma once

#include <QString>

namespace dc {

// The directory holding the history file and the exports, or why none can be used.
struct DataDirChoice {
    QString directory;
    QString failure;  // the start-up message when `directory` is empty

    bool usable() const { return failure.isEmpty(); }
};

// "data" beside a copy run from its build directory or a copied folder, so it can be moved
// as a whole; the per-user directory when that place cannot be written, and always for an
// installed copy, which must not write into the system's directories even as root.
DataDirChoice choose_data_dir(const QString& beside_executable, const QString& per_user, bool installed);

// The choice for this process. Needs the application object.
DataDirChoice choose_process_data_dir();

// "data" inside the directory of the executable, whatever the working directory is.
QString data_dir_beside_executable();

// ~/.local/share/digit-compass, following XDG_DATA_HOME.
QString per_user_data_dir();

// True when `executable_dir` is "<prefix>/bin" of a prefix that holds the program's
// installed metadata file.
bool runs_from_installation(const QString& executable_dir);

}  // namespace dc
