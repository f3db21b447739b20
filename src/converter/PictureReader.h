#pragma once
// FR2 pictures (record type 1).
namespace frx {

class TfrxConvertState;

// Creates the FR3 picture with its image (kept byte for byte as stored), its
// options and its data field. An image that is not a well-formed file of its
// kind throws, after the stream has been moved past the image, so that even
// streams without next-record positions stay in step.
void ReadPictureView(TfrxConvertState& state);

}  // namespace frx
