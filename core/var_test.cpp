/*
 * Checks what happens to a value that can be reached in more than one way: through an alias in a
 * scope, through a container that was copied, or through a pin that outlasts its container. The
 * tests change a value along one path and then read it along another.
 */
#include "core/aarray.h"
#include "core/list.h"
#include "core/var.h"

#include <gtest/gtest.h>

namespace {

TEST(Var, SetKeepsTheObjectSoAliasesSeeTheChange) {
    SX_AArray scope;
    // P only points at the object V owns, so a setter that swapped in a new object would leave P
    // behind.
    SX_Var* value = scope.PutOwned("V", SX_Var::MakeNumber(1))->value;
    scope.Put("P", value, Ownership::Alias, Replace::Destroy);
    value->SetString("now text");
    EXPECT_EQ(scope.Find("P")->text(), "now text");
    scope.Find("P")->SetNumber(9);
    EXPECT_EQ(scope.Find("V")->number(), 9);
}

TEST(Var, CopyOfNestedContainersIsIndependent) {
    auto inner = std::make_unique<SX_AArray>();
    inner->PutOwned("k", SX_Var::MakeString("v"));
    auto list = std::make_unique<SX_List>();
    list->Set(1, SX_Var::MakeAArray(std::move(inner)));
    SX_VarPtr original = SX_Var::MakeList(std::move(list));
    SX_VarPtr copy = original->Copy();
    copy->list()->Get(1)->aarray()->Find("k")->SetString("changed");
    EXPECT_EQ(original->list()->Get(1)->aarray()->Find("k")->text(), "v");
    // Only slot 1 was filled, so the copy must keep the gap at 0.
    EXPECT_EQ(copy->list()->Peek(0), nullptr);
}

TEST(Var, PinnedValueOutlivesItsContainer) {
    SX_VarPtr holder = SX_Var::MakeList(std::make_unique<SX_List>());
    holder->list()->Set(0, SX_Var::MakeNumber(5));
    SX_Var* element = holder->list()->Get(0);
    // The pin must be taken while the list still holds the element.
    element->Pin();
    holder->SetNumber(0);  // destroys the list, and with it the slot's claim on the element
    element->SetNumber(6); // still a live object: AddressSanitizer would object otherwise
    EXPECT_EQ(element->number(), 6);
    element->Unpin(); // the last pin frees it
}

TEST(Var, UnpinWithoutOrphaningKeepsTheValue) {
    SX_VarPtr v = SX_Var::MakeNumber(1);
    v->Pin();
    v->Unpin();
    EXPECT_EQ(v->number(), 1);
}

TEST(VarDeathTest, CopyOfAnInternalTagIsAnInternalError) {
    SX_VarPtr v = SX_Var::MakeLibraryTime(42);
    EXPECT_DEATH(v->Copy(), "INTERNAL ERROR:\n\\*SX_Var::Copy\\(\\): Type=0x00000004");
}

} // namespace
