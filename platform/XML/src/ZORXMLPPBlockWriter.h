// Writes a file's bytes on a thread of its own, block after block, so that
// the kernel's copy of one block into the file runs beside the making of
// the next: a large document is ready in about the longer of the two
// times instead of their sum.
//
// The writer hands over its buffer whole (HandOver): the block goes to the
// thread, which writes it with write(2), retrying short writes and
// interruptions, and the writer gets another block of the same size to
// fill, one that the thread has written, or a new one while fewer than
// kBlocks exist. Nothing is copied but the few bytes that the writer
// carries over into the next block. Other bytes (Write) are written on the
// caller's thread, once the thread has written every block handed to it,
// so that the file's bytes stay in order. Where no thread can be had, the
// blocks are written on the caller's thread too.
//
// The first failure is kept: later writes answer it without writing, and
// so does Finish, which waits until every block is written. The thread
// takes no asynchronous signal (interruptions reach the caller's threads,
// as they did); the signals that a write raises itself (SIGPIPE, SIGXFSZ)
// act as they would on the caller's thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ZORResult.h"

class ZORXMLPPBlockWriter {
 public:
  explicit ZORXMLPPBlockWriter(int i_descriptor) : _descriptor(i_descriptor) {}
  ~ZORXMLPPBlockWriter() { Finish(); }
  ZORXMLPPBlockWriter(const ZORXMLPPBlockWriter&) = delete;
  ZORXMLPPBlockWriter& operator=(const ZORXMLPPBlockWriter&) = delete;

  // Writes the first i_count bytes of io_block (of i_capacity bytes) and
  // gives back a block of that capacity that starts with the i_carry bytes
  // that followed them. S_OK, or the first failure so far.
  HRESULT HandOver(std::unique_ptr<char[]>& io_block, std::size_t i_capacity, std::size_t i_count, std::size_t i_carry);
  // Writes the bytes after every block handed over: S_OK, or the first failure so far.
  HRESULT Write(const char* i_bytes, std::size_t i_count);
  // Waits until every block is written: S_OK, or the first failure. Later calls fail.
  HRESULT Finish();

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;  // the bytes to write
  };
  static constexpr std::size_t kBlocks = 4;  // at most: one being filled, the others queued or being written

  bool _StartThread();  // false: no thread could be started, the caller writes
  // The block written on the caller's thread, as Write does, and kept with its carried bytes moved to its start.
  HRESULT _WriteHere(std::unique_ptr<char[]>& io_block, std::size_t i_count, std::size_t i_carry);
  // A free block of _capacity bytes: one written, or a new one; waits while none is free and kBlocks exist.
  std::unique_ptr<char[]> _FreeBlock(std::unique_lock<std::mutex>& io_lock);
  void _WaitUntilWritten(std::unique_lock<std::mutex>& io_lock);
  void _WriteBlocks();  // the thread's loop
  HRESULT _WriteAll(const char* i_bytes, std::size_t i_count);

  const int _descriptor;
  std::size_t _capacity = 0;  // of the blocks handed over, set by the first
  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<Block> _queued;                  // handed over, oldest first, for the thread
  std::vector<std::unique_ptr<char[]>> _free;  // written, ready to be filled again
  std::size_t _made = 0;                       // blocks that the pool made, at most kBlocks - 1
  bool _writing = false;                       // the thread is writing a block
  bool _finishing = false;                     // the thread may end once the queue is empty
  HRESULT _failure = S_OK;                     // the first failure
  bool _finished = false;                      // Finish was called: nothing more is taken
  bool _noThread = false;                      // a thread could not be started: every write is the caller's
  std::thread _thread;
};
