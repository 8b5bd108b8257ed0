/*
 * Hands the registry the component classes whose headers are included above, one call per class.
 * The class is passed as a template argument, so each one needs both its include and its own line
 * below, and the two lists pair up one to one. A new component needs both entries before a scene
 * file can name it. The calls run straight through, with no condition and no result kept.
 */
#include "game/props/PropComponents.h"

#include "game/props/ENV_Bin.h"
#include "game/props/ENV_SurfaceEdge.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/Machine_Kitchen.h"
#include "game/props/Machine_Kitchen_Dishwasher.h"
#include "game/props/Machine_Kitchen_Hob.h"
#include "game/props/Machine_Kitchen_Oven.h"
#include "game/props/Machine_WashingMachine.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Accessory.h"
#include "game/props/Prop_Bottle.h"
#include "game/props/Prop_Candy.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Costume.h"
#include "game/props/Prop_DeliveryBox.h"
#include "game/props/Prop_Drink.h"
#include "game/props/Prop_DrinkController.h"
#include "game/props/Prop_Food.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/props/Prop_Foot.h"
#include "game/props/Prop_FryingPan.h"
#include "game/props/Prop_GroceryBag.h"
#include "game/props/Prop_GroceryBag_SCHOOL.h"
#include "game/props/Prop_Hat.h"
#include "game/props/Prop_KitchenPaper_Roll.h"
#include "game/props/Prop_KitchenPaper_Sheet.h"
#include "game/props/Prop_Parent.h"
#include "game/props/Prop_PizzaBox_Closed.h"
#include "game/props/Prop_PizzaBox_Open.h"
#include "game/props/Prop_Plate.h"
#include "game/props/Prop_ShoppingBag.h"
#include "game/props/Prop_Stackable.h"
#include "game/props/Prop_ToiletPaper.h"
#include "game/props/Prop_Toiletry.h"
#include "game/props/Prop_Tray.h"
#include "game/props/Shop_Bag.h"
#include "game/props/Shop_Trolley.h"

// Plain helpers of the folder, such as the PropData record and the interfaces in PropHooks, are
// not components and so have no line in this list.
void RegisterPropComponents(dh::ComponentRegistry& registry) {
  registry.Register<ENV_Bin>();
  registry.Register<ENV_SurfaceEdge>();
  registry.Register<MACHINE_Container>();
  registry.Register<Machine_Kitchen>();
  registry.Register<Machine_Kitchen_Dishwasher>();
  registry.Register<Machine_Kitchen_Hob>();
  // The oven inherits all its behaviour from Machine_Kitchen but still needs its own line, since
  // each call registers the single type it names.
  registry.Register<Machine_Kitchen_Oven>();
  registry.Register<Machine_WashingMachine>();
  registry.Register<Prop_KitchenPaper_Roll>();
  registry.Register<Prop_KitchenPaper_Sheet>();
  registry.Register<Prop_ToiletPaper>();
  registry.Register<Prop_Toiletry>();
  // Only the class is registered here; the run's shared instance is claimed later, in the
  // component's Awake.
  registry.Register<PERSIST_PROPS>();
  registry.Register<Prop_Accessory>();
  registry.Register<Prop_Bottle>();
  registry.Register<Prop_Costume>();
  registry.Register<Prop_Drink>();
  registry.Register<Prop_DrinkController>();
  registry.Register<Prop_Food>();
  registry.Register<Prop_Food_PizzaSlice>();
  registry.Register<Prop_Candy>();
  registry.Register<Prop_Tray>();
  registry.Register<Prop_Plate>();
  registry.Register<Prop_FryingPan>();
  registry.Register<Prop_Hat>();
  registry.Register<Prop_Container>();
  registry.Register<Prop_Controller>();
  registry.Register<Prop_Foot>();
  registry.Register<Shop_Trolley>();
  registry.Register<Prop_Parent>();
  registry.Register<Prop_DeliveryBox>();
  registry.Register<Prop_GroceryBag>();
  registry.Register<Prop_GroceryBag_SCHOOL>();
  registry.Register<Prop_PizzaBox_Closed>();
  registry.Register<Prop_PizzaBox_Open>();
  registry.Register<Prop_ShoppingBag>();
  registry.Register<Prop_Stackable>();
  registry.Register<Shop_Bag>();
}
