#pragma once

#include "platform/path.h"

#include <cstddef>
#include <functional>

namespace korvex {

/// The calls that end a write, which a full quota or a lost network share fails after every byte was taken.
enum class EndOfWrite { Sync, Close };

/// Runs `action` while each such call fails with the system's error `error`, for every file open for writing
/// whose host path begins with that of `file` (so also a file beside it of a longer name), and for the file
/// that a save writes beside it to replace it. A close that fails
/// has closed the file nonetheless, as the system's does.
void withFailingEnd(EndOfWrite call, int error, const Path& file, const std::function<void()>& action);

/// Runs `action` while the disk has room for only `room` more bytes of the file at `file`, and of the file
/// that a save writes beside it to replace it: a write beyond them writes what fits, and the next fails
/// with ENOSPC, as on a disk that fills while the file is written. Every other file is written as always.
void withDiskFillingAt(const Path& file, std::size_t room, const std::function<void()>& action);

/// Runs `action` while every `rename` onto the file at `file` fails with the system's error `error`, as where
/// a file that takes the place of another cannot take its name: the file renamed stays where it was.
void withFailingRename(int error, const Path& file, const std::function<void()>& action);

/// Runs `action` while every read of the file at `file`, through `read` or `pread`, fails with the system's
/// error `error`, as a disk that is going bad fails it.
void withFailingReads(int error, const Path& file, const std::function<void()>& action);

/// Runs `action` while every `fstat` of an opening of the file at `file`, from the `from`th on, fails with
/// the system's error `error`, as on a share whose server has replaced the file (ESTALE) or on a disk that
/// is going bad (EIO). Whether any of them failed.
bool withFailingStatus(int error, const Path& file, int from, const std::function<void()>& action);

/// Runs `action`; once a read of the file at `file` has returned meanwhile, `then` runs, before the caller
/// of the read goes on: as another program acts between a program's look at a file and what it does next.
void withStepAfterRead(const Path& file, const std::function<void()>& then,
                       const std::function<void()>& action);

/// Runs `action`; once a lock has been taken on the file at `file` meanwhile, through `flock`, `then` runs,
/// before the caller goes on.
void withStepAfterLock(const Path& file, const std::function<void()>& then,
                       const std::function<void()>& action);

/// Runs `action` while `flock` refuses an exclusive lock, with EBADF, on every opening for reading alone of a
/// file in `directory`, as a Linux NFS client refuses it; an opening for writing is locked as always.
void withLocksOnlyForWriting(const Path& directory, const std::function<void()>& action);

/// Runs `action` while every `open` of a file in `directory` that would write or make it fails with EROFS, as
/// on a disk that is read-only; an opening for reading alone goes on as always.
void withReadOnlyDisk(const Path& directory, const std::function<void()>& action);

/// Runs `action`; once the `look`th look at the name `file` meanwhile, through `stat`, `lstat` or `open`,
/// has found nothing there, `then` runs before the caller goes on: as another program makes a file at a
/// name between a program's looks at it.
void withArrivalAfterLook(int look, const Path& file, const std::function<void()>& then,
                          const std::function<void()>& action);

} // namespace korvex
