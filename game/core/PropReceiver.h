#pragma once

namespace dh {
class GameObject;
}

/// Something a released prop can be put into or onto (a container, the washing machine, a plate);
/// picking the prop up again takes it out.
class PropReceiver {
 public:
  virtual ~PropReceiver() = default;
  virtual void AddProp(dh::GameObject& prop) = 0;
  virtual void RemoveProp(dh::GameObject& prop) = 0;
};
