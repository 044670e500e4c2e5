#include <windows.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "export/solver/solver_process.h"
#include "export/solver/windows_reason.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

std::string utf8Of(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
  return text;
}

std::wstring wideOf(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// What failed (a French phrase in CP437) and the system's reason for the last error.
[[noreturn]] void failCall(std::string_view cp437Purpose, DWORD error = ::GetLastError()) {
  throw std::runtime_error(cp437::textToUtf8(cp437Purpose) + " (" + windowsReason(error) + ")");
}

// The running program's own file name, however long.
std::wstring ownPath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// Handles closed on every way out.
class Handle {
 public:
  explicit Handle(HANDLE handle = nullptr) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~Handle() {
    if (handle_ != nullptr) ::CloseHandle(handle_);
  }
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  HANDLE handle_;
};

// Each run in a job that ends them all when the program ends, however it ends.
Handle makeJob() {
  Handle job(::CreateJobObjectW(nullptr, nullptr));
  if (!job) failCall(_("impossible de créer le groupe des calculs de nec2c"));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
    failCall(_("impossible de lier la fin des calculs de nec2c à celle du programme"));
  return job;
}

Handle openInherited(const std::wstring& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return Handle(::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Starts nec2c on deck-N.nec in the folder, its output in deck-N.out and what it prints in
// deck-N.log. Detached, it has no console at all: no window, and no console host that would
// hold the log open after the run. Runs start one at a time from this thread, so each inherits
// only its own log handles.
Handle startRun(const std::wstring& nec2cPath, const std::filesystem::path& folder, std::size_t deck, HANDLE job) {
  const std::wstring name = L"deck-" + std::to_wstring(deck);
  const Handle log = openInherited((folder / (name + L".log")).wstring(), GENERIC_WRITE, CREATE_ALWAYS);
  if (!log) failCall(_("impossible de créer le journal de nec2c dans le dossier temporaire"));
  const Handle nothing = openInherited(L"NUL", GENERIC_READ, OPEN_EXISTING);
  if (!nothing) failCall(_("impossible d'ouvrir NUL pour l'entrée de nec2c"));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nothing.get();
  startup.hStdOutput = log.get();
  startup.hStdError = log.get();
  std::wstring commandLine = L"\"" + nec2cPath + L"\" -i " + name + L".nec -o " + name + L".out";
  const std::wstring directory = folder.wstring();
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nec2cPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        DETACHED_PROCESS | CREATE_SUSPENDED, nullptr, directory.c_str(), &startup, &process))
    failCall(_("impossible de lancer nec2c"));
  Handle thread(process.hThread);
  Handle run(process.hProcess);
  // Still suspended: ended at once when it cannot go on.
  const auto abandon = [&run](std::string_view cp437Purpose) {
    const DWORD error = ::GetLastError();
    ::TerminateProcess(run.get(), 1);
    ::WaitForSingleObject(run.get(), INFINITE);
    failCall(cp437Purpose, error);
  };
  if (!::AssignProcessToJobObject(job, run.get())) abandon(_("impossible de placer nec2c dans le groupe des calculs"));
  if (::ResumeThread(thread.get()) == static_cast<DWORD>(-1)) abandon(_("impossible de démarrer nec2c"));
  return run;
}

// Ends every run still going (after a failure) and waits for them.
void stopRuns(std::vector<Handle>& runs) {
  for (const Handle& run : runs)
    if (run) ::TerminateProcess(run.get(), 1);
  for (Handle& run : runs) {
    if (run) ::WaitForSingleObject(run.get(), INFINITE);
    run = Handle();
  }
}

void checkExitCode(DWORD code) {
  // Exception codes (0xC0000005 and the like) mean the run crashed or was ended from outside.
  if ((code & 0xF0000000u) == 0xC0000000u) failSolver(_("calcul de nec2c interrompu"));
  if (code != 0)
    failSolver(text::filledMessage(_("nec2c a échoué sur le modèle NEC-2 (état {})"),
                                   {std::to_string(static_cast<int>(code))}));
}

}  // namespace

// Windows has no mkdtemp: random names under the base until one is new (create_directory fails
// on a name already there).
TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::random_device random;
  DWORD firstError = ERROR_SUCCESS;
  for (const std::filesystem::path& base : temporaryBases()) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate = base / (prefix + std::to_string(random() & 0xffffffu));
      if (::CreateDirectoryW(candidate.c_str(), nullptr)) {
        path_ = candidate;
        return;
      }
      const DWORD error = ::GetLastError();
      if (firstError == ERROR_SUCCESS) firstError = error;
      if (error != ERROR_ALREADY_EXISTS) break;
    }
  }
  failCall(_("impossible de créer un dossier temporaire"), firstError);
}

// nec2c.exe in the folder of the running program.
std::optional<std::string> findNec2c() {
  const std::wstring own = ownPath();
  const std::size_t slash = own.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return std::nullopt;
  const std::wstring candidate = own.substr(0, slash + 1) + L"nec2c.exe";
  const DWORD attributes = ::GetFileAttributesW(candidate.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  return utf8Of(candidate);
}

std::vector<std::string> ProcessRunner::run(const std::vector<std::string>& decks) {
  TemporaryFolder folder("yagoplan-nec2c-");
  const std::vector<std::size_t> order = writeDecks(folder.path(), decks);

  const std::wstring nec2c = wideOf(nec2cPath_);
  const Handle job = makeJob();
  const std::size_t atOnce = std::min<std::size_t>(static_cast<std::size_t>(jobs_), MAXIMUM_WAIT_OBJECTS);
  std::vector<Handle> running;
  std::size_t next = 0;
  std::size_t done = 0;
  if (progress_) progress_(done, decks.size());
  try {
    while (next < order.size() || !running.empty()) {
      while (running.size() < atOnce && next < order.size())
        running.push_back(startRun(nec2c, folder.path(), order[next++], job.get()));
      std::vector<HANDLE> waited;
      for (const Handle& run : running) waited.push_back(run.get());
      const DWORD ended = ::WaitForMultipleObjects(static_cast<DWORD>(waited.size()), waited.data(), FALSE, INFINITE);
      if (ended == WAIT_FAILED) failCall(_("impossible d'attendre la fin des calculs de nec2c"));
      if (ended >= WAIT_OBJECT_0 + waited.size())
        failSolver(
            text::filledMessage(_("attente des calculs de nec2c : réponse inattendue {}"), {std::to_string(ended)}));
      const std::size_t index = ended - WAIT_OBJECT_0;
      DWORD code = 0;
      if (!::GetExitCodeProcess(running[index].get(), &code)) failCall(_("impossible de lire l'état de fin de nec2c"));
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
      checkExitCode(code);
      if (progress_) progress_(++done, decks.size());
    }
  } catch (...) {
    stopRuns(running);
    throw;
  }
  return readOutputs(folder.path(), decks.size());
}

}  // namespace exports
