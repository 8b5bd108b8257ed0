#pragma once

/// A dish that may stand in an oven; picking it up takes it out.
class OvenDish {
 public:
  virtual ~OvenDish() = default;
  virtual void RemoveDishFromOven() = 0;
};
