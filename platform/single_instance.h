#pragma once
// One copy of the program per content folder. The first copy listens on a Unix-domain
// socket named after the folder; a later copy that reaches it asks it to come to the
// front and ends.

#include <string>

namespace platform {

class SingleInstance {
 public:
  // Claims the content folder: either this copy listens from now on, or another copy
  // already listens and has been asked to come to the front (AnotherRunning). When no
  // safe place for the socket exists, this copy runs on its own after a warning.
  explicit SingleInstance(const std::string& contentFolder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  bool AnotherRunning() const { return anotherRunning_; }
  bool Listening() const { return listener_ >= 0; }
  // Accepts every waiting request without blocking; true when there was one.
  bool TakeRequests();

  // The socket's path for a content folder: in $XDG_RUNTIME_DIR, or else in a private
  // folder /tmp/quillory-UID made here. Empty when neither is safe to use.
  static std::string SocketPath(const std::string& contentFolder);

 private:
  int listener_ = -1;
  bool anotherRunning_ = false;
  std::string path_;
};

// Brings the desktop window and the program's main window (its first top-level window)
// to the front: what a request from another copy does.
void BringProgramForward();

}  // namespace platform
