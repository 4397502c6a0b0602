// ZORVidMdlIndex: the address of one cell of a model: its row and column
// under a parent, and the model that made it.
//
// An index is a plain value made by its model (ZORIVidMdl::CreateIndex); it
// does not keep the model alive. It is valid when its row and column are not
// negative and it names a model; the root of a model, and the empty index,
// are not valid and stand for "the top level". The internal key lets the
// model find its row again (a node id, or the parent's key in a proxy); a
// model answers an index whose key it no longer knows as invalid, so an
// index kept across a removal does not reach freed memory.
#pragma once

#include <cstdint>

class ZORIVidMdl;

class ZORVidMdlIndex {
 public:
  ZORVidMdlIndex() = default;
  // Made by the model i_model (not held); i_key and i_keyRow are the
  // model's own addressing, 0 and -1 when it needs none.
  ZORVidMdlIndex(int i_row, int i_column, const ZORIVidMdl* i_model, std::uint64_t i_key = 0, int i_keyRow = -1)
      : _row(i_row), _column(i_column), _model(i_model), _key(i_key), _keyRow(i_keyRow) {}

  // The row under the parent and the column, -1 in the empty index.
  int GetRow() const { return _row; }
  int GetColumn() const { return _column; }
  // The model that made the index (not held), null in the empty index.
  const ZORIVidMdl* GetModel() const { return _model; }
  // True when row and column are not negative and the index names a model.
  bool IsValid() const { return _row >= 0 && _column >= 0 && _model != nullptr; }
  // The parent index, asked of the model; the root (invalid) at the top level.
  ZORVidMdlIndex GetParent() const;

  // Model-private addressing.
  std::uint64_t GetKey() const { return _key; }
  int GetKeyRow() const { return _keyRow; }

  // Valid indexes are equal when row, column, model and key are; invalid
  // ones when they name the same model (a model's roots are one index, but
  // not the empty index); a valid index never equals an invalid one.
  friend bool operator==(const ZORVidMdlIndex& a, const ZORVidMdlIndex& b) {
    if (!a.IsValid() || !b.IsValid()) return a.IsValid() == b.IsValid() && (a.IsValid() || a._model == b._model);
    return a._row == b._row && a._column == b._column && a._model == b._model && a._key == b._key &&
           a._keyRow == b._keyRow;
  }

 private:
  int _row = -1;
  int _column = -1;
  const ZORIVidMdl* _model = nullptr;
  std::uint64_t _key = 0;
  int _keyRow = -1;
};
