#pragma once

/// A perfume bottle that sprays while carried and stops when let go.
class PerfumeSprayer {
 public:
  virtual ~PerfumeSprayer() = default;
  virtual void SprayPerfume(bool isSpraying) = 0;
};
