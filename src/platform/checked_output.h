#pragma once
// Standard output as a stream that remembers why its first write failed (a full disk, a closed
// descriptor), so that a run whose output was lost does not end as if it had been delivered.
#include <array>
#include <streambuf>
#include <string>

namespace vantrel {

class CheckedOutput : public std::streambuf {
  public:
    // `closed`: the descriptor was closed when the program started (and now leads nowhere).
    CheckedOutput(int fd, bool closed);
    ~CheckedOutput() override;
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is held; then empty when everything written went through, else the reason.
    const std::string& finish();

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool drain();
    int fd_;
    std::array<char, 8192> buffer_{};
    std::string error_;
};

// Points each of the standard descriptors 0, 1 and 2 that is closed at /dev/null, so that no file
// the program opens later can take its number; a bit per descriptor (1 << fd) tells which were.
int plug_closed_standard_descriptors();

} // namespace vantrel
