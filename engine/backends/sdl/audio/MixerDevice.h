#pragma once

namespace engine {

// The open SDL_mixer output: SDL's audio subsystem, the decoders and the device, held for the
// object's life. valid() is false when any of them could not be opened (a log line says why).
class MixerDevice {
 public:
  MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;
  ~MixerDevice();

  bool valid() const { return opened_; }

 private:
  bool subsystem_ = false;
  int decoders_ = 0;
  bool opened_ = false;
};

}  // namespace engine
