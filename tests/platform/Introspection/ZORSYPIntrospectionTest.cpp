/*
 * Checks access to properties, change events and handlers by name on components whose classes have
 * a registered builder. A builder function hands over member pointers for the getters, setters and
 * handlers, then creates the meta class; the tests reach a component through the introspectable
 * interface or look the meta class up directly. Announcing setters notify the watcher, which
 * appends what it hears to one string shared by the whole file, and the tests compare that string
 * literally. The fixture therefore has to clear the string and subscribe the watcher before a test
 * touches the component.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPHandlerFactoryOf.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"

namespace {

// Log of the calls made to the watcher and to OnPressed. Comparing its full text proves the number
// and order of calls, not just that one happened. It outlives a single test, so SetUp clears it.
std::string spy;

// No builder is registered for this class. That makes it usable both as the value of an object
// property and as the object that cannot announce.
class TestPart : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestPart)
 public:
  int level = 0;
};
ZOR_IMPLEMENT_CLASS(TestPart, ZORBaseUnknown, "ZORNull")

// A component with a string, a flag, a read-only computed value and an
// object property, announcing as its setters say.
class TestComponent : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestComponent)
 public:
  const ZORUnicodeString& GetLabel() const { return _label; }
  void SetLabel(const ZORUnicodeString& i_label) {
    // The text is stored before it is announced, so a handler that reads the property back gets
    // the new text. There is no comparison with the old text: setting an equal label announces
    // again.
    _label = i_label;
    ZOR_ANNOUNCE_PROPERTY(this, "Label");
  }
  int GetEnabled() const { return _enabled; }
  // The field itself is passed, because the helper both compares and stores. Its answer is true
  // when the value differed: from 0, setting 1 gives true, and setting 1 once more gives false and
  // no announcement.
  void SetEnabled(int i_enabled) { changed = ZORSYPSetAndAnnounce(this, _enabled, i_enabled, "Enabled"); }
  bool changed = false;  // what the last SetEnabled answered
  // Computed from the flag on each call, so there is no field to write; with the initial flag 0 it
  // gives "off.png".
  ZORUnicodeString GetIcon() const { return _enabled ? "on.png" : "off.png"; }
  TestPart* GetPart() const { return _part; }
  void SetPart(TestPart* i_part) { _part = i_part; }
  void OnPressed(ZORBaseUnknown*, ZORSYPEventArgs*) { spy += "OnPressed;"; }

 private:
  ZORUnicodeString _label;
  int _enabled = 0;
  // A plain pointer that holds no reference: whoever sets a part must keep it alive as long as the
  // component may hand it out.
  TestPart* _part = nullptr;
};
ZOR_IMPLEMENT_CLASS(TestComponent, ZORBaseUnknown, "ZORNull")

void BuildTestComponent(ZORSYPMetaClassBuilder& io_builder) {
  // The first text is the name that GetProperty and SetProperty look up, so it must match the name
  // the setter announces.
  io_builder.SetProperties_ZORUnicodeString("Label", "ZORUnicodeString", false, &TestComponent::GetLabel,
                                            &TestComponent::SetLabel);
  // The declared type says bool while the accessors work on int; the flag test writes the property
  // through both kinds of box.
  io_builder.SetProperties_int("Enabled", "bool", false, &TestComponent::GetEnabled, &TestComponent::SetEnabled);
  // The true marks the property read-only and no setter is given, so a write by name ends in
  // E_FAIL.
  io_builder.SetProperties_ZORUnicodeString("Icon", "ZORUnicodeString", true, &TestComponent::GetIcon);
  io_builder.SetProperties("Part", "TestPart", false, &TestComponent::GetPart, &TestComponent::SetPart);
  // The member is a template argument, so the factory needs just the target object at run time to
  // produce a bound handler.
  io_builder.SetEventHandlers("OnPressed", "ZORSYPEventArgs", &ZORSYPHandlerFactoryOf<&TestComponent::OnPressed>);
  // Comes after the declarations above, and supplies the function that makes instances and the
  // name of the base class.
  io_builder.CreateMetaClass(&ZORObjectModel::Create<TestComponent>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(TestComponent, BuildTestComponent)

// A subclass that adds one property and inherits the rest.
class TestDerivedComponent : public TestComponent {
  ZOR_DECLARE_CLASS(TestDerivedComponent)
 public:
  int GetDepth() const { return 3; }
};
ZOR_IMPLEMENT_CLASS(TestDerivedComponent, TestComponent, "ZORNull")

void BuildTestDerived(ZORSYPMetaClassBuilder& io_builder) {
  // Label, Enabled, Icon and Part are not repeated here; they are found through the base named in
  // the next call.
  io_builder.SetProperties_int("Depth", "int", true, &TestDerivedComponent::GetDepth);
  // The base name is what links the two meta classes: with "TestComponent" here, a lookup of Label
  // on a derived object continues there.
  io_builder.CreateMetaClass(&ZORObjectModel::Create<TestDerivedComponent>, "TestComponent");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(TestDerivedComponent, BuildTestDerived)

// A class whose builder gives a property no type name.
class TestUntyped : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestUntyped)
 public:
  int GetCount() const { return 3; }
};
ZOR_IMPLEMENT_CLASS(TestUntyped, ZORBaseUnknown, "ZORNull")

void BuildTestUntyped(ZORSYPMetaClassBuilder& io_builder) {
  // The null type name is accepted and stored as an empty one. The getter's own return type still
  // decides the box, so the value reads back as an int.
  io_builder.SetProperties("Count", nullptr, true, &TestUntyped::GetCount);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<TestUntyped>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(TestUntyped, BuildTestUntyped)

class TestWatcher : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(TestWatcher)
 public:
  void OnChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args) {
    // Gives entries such as "PropertiesChanged(TestComponent:Label);". Names within one event are
    // joined without a separator.
    spy += std::string("PropertiesChanged(") + i_sender->IsA() + ":";
    for (const auto& name : i_args->GetModifiedProperties()) spy += ZORUtf8(name);
    spy += ");";
  }
};
ZOR_IMPLEMENT_CLASS(TestWatcher, ZORBaseUnknown, "ZORNull")

class IntrospectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spy.clear();
    handler = ZORSYPEventHandler::Create(watcher.get(), &TestWatcher::OnChanged);
    // The handler is kept in a member because removing it later takes the same handler object
    // again.
    introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), handler);
  }
  ZORVar<TestComponent> component = ZORNew<TestComponent>();
  // Must stay declared after component: members are initialised in declaration order, and this one
  // queries the component for its interface.
  ZORISYPIntrospectable_var introspectable{component.get()};
  ZORVar<TestWatcher> watcher = ZORNew<TestWatcher>();
  ZORSYPEventHandler_var handler;
  ZORCheckLogCapture checks;
};

TEST_F(IntrospectionTest, builder_is_registered_under_the_class_name) {
  // The key is the class name followed by "SYPMetaClassBuilder"; the bare class name finds
  // nothing, as the last check shows.
  ZORSYPMetaClassBuilder* builder = ZORSYPMetaClassBuilder::Find("TestComponentSYPMetaClassBuilder");
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->GetClassName(), "TestComponent");
  EXPECT_EQ(ZORSYPMetaClassBuilder::Find("TestComponent"), nullptr);
}

TEST(ZORSYPMetaClassBuilder, a_property_declared_without_a_type_name_has_an_empty_one_and_reads_by_name) {
  ZORVar<TestUntyped> untyped = ZORNew<TestUntyped>();
  ZORISYPIntrospectable_var introspectable(untyped.get());
  ASSERT_TRUE(introspectable);
  int count = 0;
  ASSERT_EQ(ZORBoxingOfint::Unbox(introspectable->GetProperty("Count"), count), S_OK);
  EXPECT_EQ(count, 3);
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(untyped.get());
  ASSERT_TRUE(meta);
  const ZORSYPPropertyDecl* count_declaration = meta->FindProperty("Count");
  ASSERT_TRUE(count_declaration);
  EXPECT_TRUE(count_declaration->typeName.IsEmpty());
}

TEST_F(IntrospectionTest, property_set_by_name_reaches_the_setter_and_is_announced) {
  ASSERT_TRUE(introspectable);
  // The box is opened, handed to SetLabel, and SetLabel announces, so a single call by name shows
  // up in the field as well as in the log.
  EXPECT_EQ(introspectable->SetProperty("Label", ZORBoxingOfZORUnicodeString::Box("Cable")), S_OK);
  EXPECT_EQ(component->GetLabel(), ZORUnicodeString("Cable"));
  EXPECT_EQ(spy, "PropertiesChanged(TestComponent:Label);");
  ZORUnicodeString read;
  EXPECT_EQ(ZORBoxingOfZORUnicodeString::Unbox(introspectable->GetProperty("Label"), read), S_OK);
  EXPECT_EQ(read, ZORUnicodeString("Cable"));
}

TEST_F(IntrospectionTest, value_of_the_wrong_type_changes_nothing) {
  component->SetLabel("kept");
  // The direct call above has already been announced. Without this clear, the final check could
  // not tell that entry from one caused by the refused write.
  spy.clear();
  EXPECT_EQ(introspectable->SetProperty("Label", ZORBoxingOfint::Box(4)), E_INVALIDARG);
  EXPECT_EQ(component->GetLabel(), ZORUnicodeString("kept"));
  EXPECT_EQ(spy, "");
}

TEST_F(IntrospectionTest, unknown_and_read_only_properties) {
  EXPECT_FALSE(introspectable->GetProperty("NoSuchProperty"));
  // A name that cannot be written, unknown or read-only, gives E_FAIL; a writable property offered
  // a wrong value gives E_INVALIDARG.
  EXPECT_EQ(introspectable->SetProperty("NoSuchProperty", ZORBoxingOfint::Box(1)), E_FAIL);
  EXPECT_EQ(introspectable->SetProperty("Icon", ZORBoxingOfZORUnicodeString::Box("x")), E_FAIL);
  ZORUnicodeString icon;
  ZORBoxingOfZORUnicodeString::Unbox(introspectable->GetProperty("Icon"), icon);
  EXPECT_EQ(icon, ZORUnicodeString("off.png"));
}

TEST_F(IntrospectionTest, flag_takes_an_int_or_a_bool) {
  // A boxed true arrives as 1, and the boxed 0 below turns it back. Both writes change the value,
  // hence two entries in the log.
  EXPECT_EQ(introspectable->SetProperty("Enabled", ZORBoxingOfbool::Box(true)), S_OK);
  EXPECT_EQ(component->GetEnabled(), 1);
  EXPECT_EQ(introspectable->SetProperty("Enabled", ZORBoxingOfint::Box(0)), S_OK);
  EXPECT_EQ(component->GetEnabled(), 0);
  EXPECT_EQ(spy, "PropertiesChanged(TestComponent:Enabled);PropertiesChanged(TestComponent:Enabled);");
}

TEST_F(IntrospectionTest, object_property_takes_null_or_an_object_of_its_class) {
  auto part = ZORNew<TestPart>();
  EXPECT_EQ(introspectable->SetProperty("Part", part.get()), S_OK);
  EXPECT_EQ(component->GetPart(), part.get());
  EXPECT_EQ(introspectable->GetProperty("Part").get(), part.get());
  // A watcher is an object but no TestPart, so it is refused and the earlier part stays in place.
  EXPECT_EQ(introspectable->SetProperty("Part", ZORNew<TestWatcher>().get()), E_INVALIDARG);
  EXPECT_EQ(component->GetPart(), part.get());
  // For an object property null is a valid value that empties it, not a wrong type.
  EXPECT_EQ(introspectable->SetProperty("Part", nullptr), S_OK);
  EXPECT_EQ(component->GetPart(), nullptr);
}

TEST_F(IntrospectionTest, subclass_answers_its_own_and_its_base_properties) {
  auto derived = ZORNew<TestDerivedComponent>();
  ZORISYPIntrospectable_var derivedIntrospectable(derived.get());
  ASSERT_TRUE(derivedIntrospectable);
  int depth = 0;
  EXPECT_EQ(ZORBoxingOfint::Unbox(derivedIntrospectable->GetProperty("Depth"), depth), S_OK);
  EXPECT_EQ(depth, 3);
  EXPECT_EQ(derivedIntrospectable->SetProperty("Label", ZORBoxingOfZORUnicodeString::Box("d")), S_OK);
  EXPECT_EQ(derived->GetLabel(), ZORUnicodeString("d"));
  // Lookup runs from a class to its base and not the other way, so the base component does not
  // know Depth.
  EXPECT_FALSE(introspectable->GetProperty("Depth"));
}

TEST_F(IntrospectionTest, declared_handler_is_found_and_called_by_name) {
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(component.get());
  ASSERT_NE(meta, nullptr);
  const ZORSYPHandlerDecl* declared = meta->FindHandler("OnPressed");
  ASSERT_NE(declared, nullptr);
  EXPECT_EQ(declared->argumentClass, "ZORSYPEventArgs");
  EXPECT_EQ(meta->FindHandler("OnMissing"), nullptr);
  // The declaration belongs to the class, not to an object; the factory ties it to this component.
  ZORSYPEventHandler_var bound = declared->factory(component.get());
  ASSERT_TRUE(bound);
  EXPECT_TRUE(bound->Invoke(component.get(), ZORNew<ZORSYPEventArgs>()));
  EXPECT_EQ(spy, "OnPressed;");
  // The factory checks the class of its target: a watcher has no OnPressed, so the result is null
  // instead of a handler bound to the wrong type.
  EXPECT_FALSE(declared->factory(watcher.get()));
}

TEST_F(IntrospectionTest, meta_class_creates_instances_through_its_factory) {
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Find("TestDerivedComponent");
  ASSERT_NE(meta, nullptr);
  // Compares pointers: the base is the very meta class that Find returns, not a copy of it.
  EXPECT_EQ(meta->GetBase(), ZORSYPMetaClass::Find("TestComponent"));
  ZORBaseUnknown_var made = ZORBaseUnknown_var::Adopt(meta->CreateInstance());
  EXPECT_STREQ(made->IsA(), "TestDerivedComponent");
}

TEST_F(IntrospectionTest, class_without_builder_cannot_announce) {
  auto part = ZORNew<TestPart>();
  EXPECT_FALSE(ZORISYPIntrospectable_var(part.get()));
  // Announcing on an object without the interface returns false and reports a check. The report
  // starts with this file's name because the announcement is made here.
  EXPECT_FALSE(ZOR_ANNOUNCE_PROPERTY(part.get(), "Anything"));
  EXPECT_EQ(checks.Last(), "ZORSYPIntrospectionTest:Bad Introspectable implementation!");
}

TEST_F(IntrospectionTest, set_and_announce_announces_only_a_changed_value) {
  // The flag goes 0 to 1, 1 to 1, then 1 to 0. The middle call changes nothing, so three calls
  // leave two entries.
  component->SetEnabled(1);
  EXPECT_TRUE(component->changed);
  component->SetEnabled(1);
  EXPECT_FALSE(component->changed);
  component->SetEnabled(0);
  EXPECT_TRUE(component->changed);
  EXPECT_EQ(component->GetEnabled(), 0);
  EXPECT_EQ(spy, "PropertiesChanged(TestComponent:Enabled);PropertiesChanged(TestComponent:Enabled);");
}

// The value is stored all the same; the report names the setter's file.
TEST_F(IntrospectionTest, set_and_announce_without_builder_stores_and_reports_at_the_caller) {
  auto part = ZORNew<TestPart>();
  // True here tells that the value changed from 0 to 3, not that anybody was told; the failed
  // announcement shows up in the captured check alone.
  EXPECT_TRUE(ZORSYPSetAndAnnounce(part.get(), part->level, 3, "Level"));
  EXPECT_EQ(part->level, 3);
  EXPECT_EQ(checks.Last(), "ZORSYPIntrospectionTest:Bad Introspectable implementation!");
}

TEST_F(IntrospectionTest, removed_change_handler_hears_nothing) {
  EXPECT_EQ(introspectable->RemoveHandler(ZORISYPIntrospectable::PropertiesChanged(), handler), S_OK);
  // SetLabel announces whatever the text, so an empty log can only come from the removal.
  component->SetLabel("quiet");
  EXPECT_EQ(spy, "");
}

}  // namespace
