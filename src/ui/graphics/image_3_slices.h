#pragma once

#include "engine/canvas/image.h"

namespace zedivi::ui {

enum class SliceMode { squareSlices = 0, horizontalSlices = 1, verticalSlices = 2 };

/// A sliced image that can be cut along one axis only: its two end caps then keep the sprite's aspect.
class Image3Slices final : public Image {
 public:
  explicit Image3Slices(Sprite sprite = {}, SliceMode sliceMode = SliceMode::squareSlices);

  void SetSliceMode(SliceMode sliceMode) { Change(sliceMode_, sliceMode); }
  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;

 private:
  void PopulateMeshHorizontalSlice(Mesh& mesh, const Rect& rect) const;
  /// It shows the sprite upside down.
  void PopulateMeshVerticalSlice(Mesh& mesh, const Rect& rect) const;

  SliceMode sliceMode_;
};

}  // namespace zedivi::ui
