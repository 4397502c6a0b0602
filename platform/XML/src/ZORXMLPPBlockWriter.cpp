#include "ZORXMLPPBlockWriter.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

#include "ZORErrnoResult.h"

HRESULT ZORXMLPPBlockWriter::HandOver(std::unique_ptr<char[]>& io_block, std::size_t i_capacity, std::size_t i_count,
                                      std::size_t i_carry) {
  if (_finished) return E_FAIL;
  if (_capacity == 0) _capacity = i_capacity;
  if (i_capacity != _capacity || (!_thread.joinable() && !_StartThread()))
    return _WriteHere(io_block, i_count, i_carry);
  std::unique_lock<std::mutex> lock(_mutex);
  if (FAILED(_failure)) {
    lock.unlock();
    return _WriteHere(io_block, i_count, i_carry);  // answers the failure, writes nothing
  }
  std::unique_ptr<char[]> next = _FreeBlock(lock);
  std::memcpy(next.get(), io_block.get() + i_count, i_carry);
  _queued.push_back({std::move(io_block), i_count});
  io_block = std::move(next);
  _changed.notify_all();
  return S_OK;
}

HRESULT ZORXMLPPBlockWriter::_WriteHere(std::unique_ptr<char[]>& io_block, std::size_t i_count, std::size_t i_carry) {
  // Written on the caller's thread; the carried bytes move to the start of the same block.
  const HRESULT written = Write(io_block.get(), i_count);
  std::memmove(io_block.get(), io_block.get() + i_count, i_carry);
  return written;
}

HRESULT ZORXMLPPBlockWriter::Write(const char* i_bytes, std::size_t i_count) {
  if (_finished) return E_FAIL;
  std::unique_lock<std::mutex> lock(_mutex, std::defer_lock);
  if (_thread.joinable()) {
    lock.lock();
    _WaitUntilWritten(lock);
  }
  if (SUCCEEDED(_failure) && i_count > 0) _failure = _WriteAll(i_bytes, i_count);
  return _failure;
}

HRESULT ZORXMLPPBlockWriter::Finish() {
  if (_finished) return _failure;
  _finished = true;
  if (!_thread.joinable()) return _failure;
  {
    const std::lock_guard<std::mutex> lock(_mutex);
    _finishing = true;
  }
  _changed.notify_all();
  _thread.join();
  return _failure;
}

bool ZORXMLPPBlockWriter::_StartThread() {
  if (_noThread) return false;
  // The queues never grow on the thread.
  _queued.reserve(kBlocks);
  _free.reserve(kBlocks);
  // The thread inherits the mask set here: every signal blocked but those
  // that its own writes raise, and the faults of its own code.
  sigset_t all, previous;
  ::sigfillset(&all);
  for (const int own : {SIGPIPE, SIGXFSZ, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::sigdelset(&all, own);
  ::pthread_sigmask(SIG_BLOCK, &all, &previous);
  try {
    _thread = std::thread([this] { _WriteBlocks(); });
  } catch (const std::system_error&) {
    _noThread = true;  // no more tries: the writes go on here
  }
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return !_noThread;
}

std::unique_ptr<char[]> ZORXMLPPBlockWriter::_FreeBlock(std::unique_lock<std::mutex>& io_lock) {
  // The caller's block is one of kBlocks, so the pool makes kBlocks - 1.
  _changed.wait(io_lock, [this] { return !_free.empty() || _made < kBlocks - 1; });
  if (_free.empty()) {
    ++_made;
    return std::unique_ptr<char[]>(new char[_capacity]);
  }
  std::unique_ptr<char[]> block = std::move(_free.back());
  _free.pop_back();
  return block;
}

void ZORXMLPPBlockWriter::_WaitUntilWritten(std::unique_lock<std::mutex>& io_lock) {
  _changed.wait(io_lock, [this] { return _queued.empty() && !_writing; });
}

void ZORXMLPPBlockWriter::_WriteBlocks() {
  std::unique_lock<std::mutex> lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return !_queued.empty() || _finishing; });
    if (_queued.empty()) return;
    Block block = std::move(_queued.front());
    _queued.erase(_queued.begin());
    // After a failure the rest is not written: the document is broken anyway.
    const bool failedBefore = FAILED(_failure);
    _writing = true;
    lock.unlock();
    const HRESULT written = failedBefore ? S_OK : _WriteAll(block.bytes.get(), block.size);
    lock.lock();
    _writing = false;
    if (SUCCEEDED(_failure)) _failure = written;
    _free.push_back(std::move(block.bytes));
    _changed.notify_all();
  }
}

HRESULT ZORXMLPPBlockWriter::_WriteAll(const char* i_bytes, std::size_t i_count) {
  while (i_count > 0) {
    const ssize_t written = ::write(_descriptor, i_bytes, i_count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return ZORResultFromErrno(written < 0 ? errno : EIO);
    i_bytes += written;
    i_count -= static_cast<std::size_t>(written);
  }
  return S_OK;
}
