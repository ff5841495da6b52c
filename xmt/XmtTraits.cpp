// Copying Motif traits from a superclass to a subclass.
#include "XmtTraits.h"

#include <Xm/AccColorT.h>
#include <Xm/AccTextT.h>
#include <Xm/ActivatableT.h>
#include <Xm/CareVisualT.h>
#include <Xm/ContItemT.h>
#include <Xm/ContainerT.h>
#include <Xm/DialogSavvyT.h>
#include <Xm/JoinSideT.h>
#include <Xm/LayoutT.h>
#include <Xm/MenuT.h>
#include <Xm/NavigatorT.h>
#include <Xm/PointInT.h>
#include <Xm/ScrollFrameT.h>
#include <Xm/SpecRenderT.h>
#include <Xm/TakesDefT.h>
#include <Xm/ToolTipCT.h>
#include <Xm/ToolTipT.h>
#include <Xm/TraitP.h>
#include <Xm/TransferT.h>
#include <Xm/TravConT.h>
#include <Xm/UnhighlightT.h>
#include <Xm/UnitTypeT.h>

void xmt::inheritTraits(WidgetClass subclass, WidgetClass superclass)
{
    const XrmQuark traits[] = {
        XmQTaccessColors,
        XmQTaccessTextual,
        XmQTactivatable,
        XmQTcareParentVisual,
        XmQTcontainer,
        XmQTcontainerItem,
        XmQTdialogShellSavvy,
        XmQTjoinSide,
        XmQTmenuSavvy,
        XmQTmenuSystem,
        XmQTnavigator,
        XmQTpointIn,
        XmQTscrollFrame,
        XmQTspecifyLayoutDirection,
        XmQTspecifyRenderTable,
        XmQTspecifyUnhighlight,
        XmQTspecifyUnitType,
        XmQTtakesDefault,
        XmQTtoolTip,
        XmQTtoolTipConfig,
        XmQTtransfer,
        XmQTtraversalControl,
    };
    for (XrmQuark q : traits) {
        XtPointer t = XmeTraitGet((XtPointer)superclass, q);
        if (t && !XmeTraitGet((XtPointer)subclass, q)) XmeTraitSet((XtPointer)subclass, q, t);
    }
}
