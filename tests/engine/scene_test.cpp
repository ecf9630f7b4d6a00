/*
 * Exercises scenes, component hooks, injection, pools and layout. Components and bound objects
 * append their hooks to a `Trace`, which the fixture binds in the project container, and the tests
 * compare the whole text, so a missing, repeated or misplaced hook fails them. Trees are built
 * inside `LoadScene` or `Instantiate`, whose components wake once the builder is done; frames then
 * bring the starts and updates. The tests on bindings alone use bare containers, which they start
 * before resolving from them.
 */
#include <fmt/format.h>

#include "engine/di/memory_pool.h"
#include "heap_count.h"
#include "support/engine_test.h"
#include "support/id_wiring.h"

namespace zedivi {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Trace {
  std::string text;
  // Empties the text as it returns it, so each check sees only what happened since the one before.
  std::string Take() { return std::exchange(text, {}); }
};

struct SceneTest : EngineTest {
  SceneTest() { Scenes().Project().BindInstance(trace); }
  Trace trace;
};

struct Probe : Component {
  void Note(const char* hook) { trace->text += fmt::format("{}.{} ", GetNode().Name(), hook); }
  void MyInitialize() override { Note("injected"); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnQuit() override { Note("quit"); }

  // Never returns by itself: it ends only when whatever runs it is cancelled, which the routine
  // test relies on.
  Task<> Tick() {
    while (true) {
      co_await NextFrame();
      Note("tick");
    }
  }

  Inject<Trace> trace;
};

struct IHen {
  virtual ~IHen() = default;
};

// `Egg` and `Hen` ask for each other, so neither can be complete when it is made. Their
// `Initialize` methods read the injected members and so show that the whole cycle is filled before
// either runs.
struct Egg : Lifetime, IInitializable, IDisposable {
  void Initialize() override { trace->text += hen ? "egg " : "no hen "; }
  void Dispose() override { trace->text += "~egg "; }
  Inject<Trace> trace;
  Inject<IHen> hen;
};

struct Hen : Implements<IHen>, IInitializable {
  // Goes through `egg` to reach the trace, so it works only if the members of both objects are
  // already in place.
  void Initialize() override { egg->trace->text += "hen "; }
  Inject<Egg> egg;
};

TEST_F(SceneTest, HooksRunInCreationOrderAndACycleIsInjected) {
  Node& root = LoadScene([](Node& root) {
    root.Context().Bind<Egg>();
    root.Context().Bind<Hen>().WithoutSelf();
    root.AddChild("a").Add<Probe>();
    root.AddChild("b").Add<Probe>().GetNode().SetActive(false);
  });
  // Injection covers the whole tree first, the inactive `b` included. Only the active `a` is then
  // created and enabled, and the context's own objects are initialised last.
  EXPECT_EQ(trace.Take(), "a.injected b.injected a.created a.enabled egg hen ");
  // `WithoutSelf` leaves `Hen` reachable as `IHen` but not under its own class.
  EXPECT_EQ(root.Context().TryResolve<Hen>(), nullptr);
  root.Find("b")->SetActive(true);
  EXPECT_EQ(trace.Take(), "b.created b.enabled ");
  Frames(2);
  EXPECT_EQ(trace.Take(), "a.start b.start ");
  application.reset();
  // Each phase passes over every component before the next begins: quit, disabled, destroyed. The
  // context's `Egg` is disposed after the components are disabled and before they are destroyed.
  EXPECT_EQ(trace.Take(), "a.quit b.quit a.disabled b.disabled ~egg a.destroyed b.destroyed ");
}

// Neither the tree's depth nor its breadth order is the order of creation here.
TEST_F(SceneTest, HooksRunInCreationOrderWhereverInTheTree) {
  LoadScene([](Node& root) {
    // The node `x` is the first child, but its component is made after `y`'s, and it is the
    // component's creation that counts.
    Node& first = root.AddChild("x");
    root.AddChild("y").Add<Probe>();
    first.AddChild("deep").Add<Probe>();
    root.AddChild("z").AddChild("deeper").Add<Probe>();
    root.AddChild("w").Add<Probe>();
  });
  // Drops the hooks of waking, so that only the teardown is compared.
  trace.Take();
  application.reset();
  EXPECT_EQ(trace.Take(),
            "y.quit deep.quit deeper.quit w.quit y.disabled deep.disabled deeper.disabled w.disabled "
            "y.destroyed deep.destroyed deeper.destroyed w.destroyed ");
}

struct Numbered : Component {
  void OnDestroyed() override { trace->text += std::to_string(number) + ' '; }
  int number = 0;
  Inject<Trace> trace;
};

struct Filler : Component {};

// Enough components for their numbers to be placed in slots when close, and sorted when far apart: each of the
// subtree's is made after others elsewhere, and its node comes before those of the components made before it.
TEST_F(SceneTest, ASubtreeIsTornDownInCreationOrderHoweverCloseItsComponentsNumbers) {
  constexpr int kCount = 100;
  // Makes the subtree's components every first, fourth or eleventh one created.
  for (const int othersBetween : {0, 3, 10}) {
    std::string expected;
    for (int number = 0; number < kCount; ++number) expected += std::to_string(number) + ' ';
    Node& root = LoadScene([&](Node& root) {
      Node& others = root.AddChild("others");
      Node& torn = root.AddChild("torn");
      std::vector<Node*> nodes;
      for (int index = 0; index < kCount; ++index) nodes.push_back(&torn.AddChild("n" + std::to_string(index)));
      for (int number = 0; number < kCount; ++number) {
        for (int other = 0; other < othersBetween; ++other) others.Add<Filler>();
        // Fills the nodes from the last to the first: number 0 sits on `n99` and number 99 on
        // `n0`. A teardown that followed the tree would write the numbers backwards.
        nodes[kCount - 1 - number]->Add<Numbered>().number = number;
      }
    });
    root.Find("torn")->Destroy();
    // The destroyed subtree's hooks are looked for after a frame.
    Frames(1);
    EXPECT_EQ(trace.Take(), expected) << othersBetween << " others between";
  }
}

struct Updater : Component {
  void OnUpdate() override { trace->text += GetNode().Name() + ".update "; }
  void OnLateUpdate() override { trace->text += GetNode().Name() + ".late "; }
  Inject<Trace> trace;
};

// One that starts after those made after it still updates before them.
TEST_F(SceneTest, UpdatesRunInCreationOrderWhenEverTheyStart) {
  Node& root = LoadScene([](Node& root) {
    // Made first but switched off, so it starts only after `b` and `c` have been updating.
    root.AddChild("a").Add<Updater>().GetNode().SetActive(false);
    root.AddChild("b").Add<Updater>();
    root.AddChild("c").Add<Updater>();
  });
  Frames(1);
  // All updates of a frame come before its first late update.
  EXPECT_EQ(trace.Take(), "b.update c.update b.late c.late ");
  root.Find("a")->SetActive(true);
  Frames(1);
  EXPECT_EQ(trace.Take(), "a.update b.update c.update a.late b.late c.late ");
  root.AddChild("d").Add<Updater>();
  Frames(1);
  EXPECT_EQ(trace.Take(), "a.update b.update c.update d.update a.late b.late c.late d.late ");
}

// A scene holds thousands of components that only draw or lay out: once woken and started, each of them costs its own
// block of at most nine words, and its place in its node's list, and the lifecycle that woke and started it keeps no
// block for it.
TEST_F(SceneTest, AWokenAndStartedComponentCostsItsOwnSmallBlockAlone) {
  if (!HeapCount::kCounts) GTEST_SKIP() << "Only the sanitizers' allocator counts";
  constexpr int kCount = 64;
  Node& root = LoadScene();
  const auto build = [&] {
    Node* holder = nullptr;
    Instantiate([&] {
      holder = &root.AddChild("holder");
      for (int index = 0; index < kCount; ++index) holder->Add<Filler>();
    });
    Frames(1);
    return holder;
  };
  // The lifecycle's own lists grow to the size once.
  build()->Destroy();
  Frames(1);

  const HeapCount count;
  const Node& holder = *build();
  // 64 components, one node and the buffer of its list make 66 blocks.
  EXPECT_EQ(count.Blocks(), kCount + 2) << "the components, the node and its list";
  // Takes the node and the list's buffer off the total, which leaves the components' own bytes.
  // With 8-byte pointers the limit is 64 * 9 * 8 = 4608 bytes.
  const auto own = static_cast<size_t>(count.Bytes()) - sizeof(Node) - holder.Components().capacity() * sizeof(void*);
  EXPECT_LE(own, kCount * 9 * sizeof(void*));
}

/// Notes its hooks in the trace that it was filled with, or apart while it has none.
struct Plug : Component {
  void Note(const char* hook) { (trace ? trace->text : unfilled) += fmt::format("{}.{} ", GetNode().Name(), hook); }
  void MyInitialize() override { Note("injected"); }
  void OnCreated() override { Note("created"); }

  zedivi::Inject<Trace> trace;
  std::string unfilled;
};

/// A view that its owner fills, with the part that its builder put off.
struct Socket final : Plug, IInjectable {
  // Fills its own members before those of its part, so the trace shows the owner's "injected"
  // before the plug's.
  void Inject(Container& container) override {
    FillInjections(container);
    plug->FillInjections(container);
  }

  Ref<Plug> plug;
};

// Only the plug is told to put off its injection here; the tests expect the socket to wait as
// well.
Socket& AddSocket(Node& node) {
  auto& socket = node.Add<Socket>();
  socket.plug = node.AddChild("plug").Add<Plug>();
  socket.plug->DeferInjection();
  return socket;
}

// What puts off its injection wakes unfilled and uninitialised, while the rest wakes as ever; the container that its
// owner hands it then fills it, and its part, once, each before its `MyInitialize`, whether it is awake by then or not.
TEST_F(SceneTest, WhatPutsItsInjectionOffIsFilledOnceFromTheContainerItIsHanded) {
  Trace other;
  Container elsewhere;
  elsewhere.BindInstance(other);
  elsewhere.Start();
  Ref<Socket> late, early;
  Node& root = LoadScene([&](Node& root) {
    late = AddSocket(root.AddChild("late"));
    root.AddChild("probe").Add<Probe>();
    early = AddSocket(root.AddChild("early"));
    // Handed its container while the builder still runs, before anything wakes. `late` gets its
    // container only after it has woken.
    early->Inject(elsewhere);
  });
  EXPECT_EQ(trace.Take(), "probe.injected probe.created probe.enabled ");
  EXPECT_EQ(other.Take(), "early.injected plug.injected early.created plug.created ");
  // Both were created without having been initialised, so their notes went to `unfilled`, and no
  // "injected" is among them.
  EXPECT_EQ(late->unfilled + late->plug->unfilled, "late.created plug.created ");
  EXPECT_TRUE(late->AwaitsInjection() && late->plug->AwaitsInjection());

  late->Inject(elsewhere);
  // A second container changes nothing: no hook runs again, the scene's trace stays empty and the
  // members still point at `other`.
  late->Inject(root.Context());
  early->Inject(root.Context());
  EXPECT_EQ(other.Take(), "late.injected plug.injected ");
  EXPECT_EQ(trace.Take(), "");
  EXPECT_EQ(late->plug->trace.Get(), &other);
  EXPECT_FALSE(late->AwaitsInjection() || late->plug->AwaitsInjection());
  EXPECT_THROW(root.Find("probe")->Get<Probe>()->DeferInjection(), std::logic_error) << "it is awake";
}

// A template made by a container takes its members from that container, also inside another builder, and what puts
// off its injection still waits for its owner.
TEST_F(SceneTest, ATemplateMadeByAContainerIsFilledFromIt) {
  Trace other;
  Container elsewhere;
  elsewhere.BindInstance(other);
  elsewhere.Start();
  Node& root = LoadScene();
  // `Instantiate` passes on what the builder returns, here the plug, which is already filled and
  // awake by then.
  auto& made = Instantiate(elsewhere, [&]() -> Plug& { return root.AddChild("made").Add<Plug>(); });
  EXPECT_EQ(made.trace.Get(), &other);
  EXPECT_EQ(other.Take(), "made.injected made.created ");

  Ref<Socket> socket;
  Instantiate([&] {
    root.AddChild("beside").Add<Probe>();
    // The inner builder fills from `elsewhere`, while the probe made beside it in the outer one is
    // filled from the scene. That is why their hooks land in different traces.
    Instantiate(elsewhere, [&] {
      root.AddChild("inner").Add<Plug>();
      socket = AddSocket(root.AddChild("socket"));
    });
  });
  EXPECT_EQ(trace.Take(), "beside.injected beside.created beside.enabled ");
  EXPECT_EQ(other.Take(), "inner.injected inner.created ");
  EXPECT_TRUE(socket->AwaitsInjection());
}

TEST_F(SceneTest, AMissingBindingNamesTheClassTheTypeAndTheId) {
  struct Needy {
    Inject<Egg> egg{"Golden"};
  };
  Container container;
  container.Bind<Needy>();
  // `Bind` only records the class. The object is made, and the missing binding found, when the
  // container starts.
  EXPECT_THAT([&] { container.Start(); }, testing::ThrowsMessage<std::logic_error>(
                                              AllOf(HasSubstr("Needy"), HasSubstr("Egg"), HasSubstr("Golden"))));
}

TEST_F(SceneTest, ABindingMayKeepOnlyTheContractsThatItNames) {
  struct IRoost {
    virtual ~IRoost() = default;
  };
  struct Coop final : Implements<IHen>, IRoost {};
  Container container;
  // `AsOnly` replaces both the contracts that the class declares with `Implements` and its own
  // type, so just `IRoost` resolves.
  container.Bind<Coop>().AsOnly<IRoost>();
  container.Start();
  EXPECT_NE(container.TryResolve<IRoost>(), nullptr);
  EXPECT_EQ(container.TryResolve<IHen>(), nullptr);
  EXPECT_EQ(container.TryResolve<Coop>(), nullptr);
}

TEST_F(SceneTest, BindingsByIdConsumerListAndLaziness) {
  struct Reader {
    Inject<int> number;
    Inject<int> named{"named"};
    InjectOptional<float> absent;
    InjectAll<std::string> words;
  };
  Container parent;
  parent.Bind<std::string>("far");
  parent.BindFactory<int>([](Container&) { return std::make_shared<int>(3); }).WithId("named").Lazy();
  // Would throw if it ever ran. Being lazy and never asked for, it lets `Start` succeed.
  parent.BindFactory<char>([](Container&) -> std::shared_ptr<char> { throw std::logic_error("unasked"); }).Lazy();
  parent.Start();
  Container child(&parent);
  child.Bind<int>(1);
  // The same type is bound twice: this one serves members of `Reader`, and the plain 1 serves
  // everyone else. A direct `Resolve<int>()` therefore gives 1 and the reader's `number` gives 2.
  child.Bind<int>(2).For<Reader>();
  child.Bind<std::string>("near");
  child.Start();

  const auto reader = child.Create<Reader>();
  EXPECT_EQ(std::tuple(child.Resolve<int>(), *reader->number, *reader->named), std::tuple(1, 2, 3));
  EXPECT_FALSE(reader->absent);
  // A list gathers from the parents too, nearest container first.
  EXPECT_THAT(reader->words.Get(),
              testing::ElementsAre(testing::Pointee(std::string("near")), testing::Pointee(std::string("far"))));
}

// A member whose nearest binding's object is gone finds it gone: it does not fall back on a farther binding.
TEST_F(SceneTest, AMemberWhoseBoundObjectIsGoneSaysSoAndLooksNoFurther) {
  struct Knob : Lifetime {};
  struct Reader {
    Inject<Knob> knob;
  };
  Knob far;
  Container parent;
  parent.BindInstance(far);
  parent.Start();
  Container child(&parent);
  auto near = std::make_unique<Knob>();
  child.BindInstance(*near);
  child.Start();

  EXPECT_EQ(child.Create<Reader>()->knob.Get(), near.get());
  // The binding stays in the child though its object is gone. The new reader's member is null,
  // even with `far` alive in the parent, and dereferencing it throws.
  near.reset();
  const auto reader = child.Create<Reader>();
  EXPECT_EQ(reader->knob.Get(), nullptr);
  EXPECT_THAT([&] { *reader->knob; }, testing::ThrowsMessage<std::logic_error>(HasSubstr("is destroyed")));
}

TEST_F(SceneTest, IdsThatResolveToNoneOrSeveralOrAreNotTheirNodesPathAreFaults) {
  struct Knob : Component {};
  struct Reader : Component {
    Inject<Knob> close{"Panel/Close"};
    InjectOptional<Knob> gone{"Gone"};
    InjectAll<Knob> both{"Both"};
  };
  // Bound only in one node's own context, as a view that one scene has and another lacks.
  struct Looker : Component {
    InjectOptional<Knob> elsewhere{"Elsewhere"};
  };
  // Has to exist before the scene loads, because it collects the lookups that injection makes.
  IdLookups lookups;
  Node& root = LoadScene([](Node& root) {
    Node& panel = root.AddChild("Panel");
    auto& close = panel.AddChild("Close").Add<Knob>();
    auto& other = panel.AddChild("Other").Add<Knob>();
    root.Context().BindInstance(close).WithId("Panel/Close");
    // The same id on the node and on its component is no fault, as the two bindings have different
    // types.
    root.Context().BindInstance(close.GetNode()).WithId("Panel/Close");
    root.Context().BindInstance(close).WithId("Panel/Shut");
    root.Context().BindInstance(other).WithId("Box/Other");
    root.Context().BindInstance(close).WithId("Pair");
    root.Context().BindInstance(other).WithId("Pair");
    root.Context().BindInstance(close).WithId("Both");
    root.Context().BindInstance(other).WithId("Both");
    root.AddChild("Reader").Add<Reader>();
    root.AddChild("Looker").Add<Looker>();
    Node& own = root.AddChild("Own");
    own.AddContext().BindInstance(own.AddChild("Elsewhere").Add<Knob>()).WithId("Elsewhere");
    own.AddChild("Looker").Add<Looker>();
  });

  // Three lookups from the reader and one from each of the two lookers.
  ASSERT_EQ(lookups.lookups.size(), 5u);
  const Knob* close = root.Find("Panel/Close")->Get<Knob>();
  EXPECT_EQ(lookups.lookups[0].id, "Panel/Close");
  EXPECT_THAT(lookups.lookups[0].found, testing::ElementsAre(close));
  EXPECT_EQ(lookups.lookups[2].found.size(), 2u);
  EXPECT_THAT(
      IdWiringFaults(root, lookups, [](const std::string& id) { return id == "Box/Other"; }),
      testing::UnorderedElementsAre(HasSubstr("asks " + TypeName(typeid(Knob*)) + " \"Gone\" and finds 0"),
                                    "\"Panel/Shut\" is not the path of Test/Panel/Close nor a constant written once",
                                    "\"Pair\" names several objects in one context"));
}

TEST_F(SceneTest, AContainersEndEndsTheLifetimesOfWhatItMadeAndNotOfWhatItWasLent) {
  struct Word : Lifetime {};
  Word lent;
  Container container;
  container.Bind<Word>();
  container.BindInstance(lent).WithId("lent");
  container.Start();
  // Resolves the unnamed binding, the one the container made itself; `lent` answers only to its
  // id.
  const Word& made = container.Resolve<Word>();
  container.Cancel();
  EXPECT_TRUE(made.HasEnded());
  EXPECT_FALSE(lent.HasEnded());
}

TEST_F(SceneTest, APoolIsFilledToItsInitialSizeWhenItsContextStartsThenGrows) {
  struct Numbers final : MemoryPool<int> {
    Numbers() : MemoryPool(3) {}
    // Numbers the objects 1, 2, 3 in the order they are made, so a value tells which object was
    // handed out.
    std::unique_ptr<int> Create() override { return std::make_unique<int>(++made); }
    // Flips the sign when an object comes back, so a negative number marks one that has been used
    // before.
    void OnDespawned(int& number) override { number = -number; }
    int made = 0;
  };
  Node& root = LoadScene([](Node& root) { root.Context().Bind<Numbers>().WithoutSelf().As<MemoryPool<int>>(); });
  // The pool is bound only as its base class, so reading `made` takes a cast down.
  auto& pool = static_cast<Numbers&>(root.Context().Resolve<MemoryPool<int>>());
  EXPECT_EQ(std::pair(pool.made, pool.NumInactive()), std::pair(3, 3));
  int& first = pool.Spawn();
  // The pool hands out the object put in last: the 3, not the 1. It is still positive, so filling
  // the pool didn't count as a despawn.
  EXPECT_EQ(std::tuple(first, pool.made, pool.NumInactive()), std::tuple(3, 3, 2));
  pool.Despawn(first);
  EXPECT_EQ(std::pair(first, pool.NumInactive()), std::pair(-3, 3));
  std::vector<int*> taken;
  for (int i = 0; i < 4; ++i) taken.push_back(&pool.Spawn());
  // The first of the four is the returned -3, then come the 2 and the 1. The pool is empty by then
  // and makes a fourth object.
  EXPECT_EQ(std::tuple(*taken.front(), pool.made, pool.NumInactive()), std::tuple(-3, 4, 0));
}

TEST_F(SceneTest, AListDropsATargetThatDiedAndKeepsTheOthers) {
  struct Word : Lifetime {
    explicit Word(std::string text) : text(std::move(text)) {}
    std::string text;
  };
  struct Reader {
    Inject<Word> first{"first"};
    InjectAll<Word> all;
  };
  auto near = std::make_unique<Word>("near");
  Word far("far");
  Container container;
  container.BindInstance(*near).WithId("first");
  container.BindInstance(*near);
  container.BindInstance(far);
  container.Start();
  const auto reader = container.Create<Reader>();
  // `near` is bound twice, once with an id, yet the list holds two entries and not three.
  ASSERT_EQ(reader->all.Get().size(), 2u);

  // The reader exists already, so this checks that members filled earlier notice the death: the
  // single one turns null and the list shrinks to `far`.
  near.reset();
  EXPECT_EQ(reader->first.Get(), nullptr);
  EXPECT_THAT(reader->all.Get(), testing::ElementsAre(&far));
}

TEST_F(SceneTest, ARoutineDiesWithItsActivationAndAllWorkWithTheScene) {
  Node& root = LoadScene();
  Probe& probe = Instantiate([&]() -> Probe& { return root.AddChild("a").Add<Probe>(); });
  const Ref<Probe> watch = probe;
  probe.StartRoutine(probe.Tick());
  Frames(1);
  // Switching the node off ends the routine, and switching it on again doesn't revive it. The two
  // frames after that bring no tick, nor a second start.
  root.SetActive(false);
  root.SetActive(true);
  Frames(2);
  EXPECT_EQ(trace.Take(), "a.injected a.created a.enabled a.start a.tick a.disabled a.enabled ");

  // Tied to the probe's life and not to its activation, so it ticks until the scene is replaced.
  probe.Tick().Forget(probe);
  // Would fail the test after one second, but the probe dies with its scene well before the two
  // seconds below are over.
  After(probe, 1s, [] { ADD_FAILURE(); });
  Scenes().Register(1, "Next", [](Node& root) { root.AddChild("n").Add<Probe>(); });
  Scenes().sceneUnloaded.Connect(owner, [&] { trace.text += "unloaded "; });
  Scenes().LoadInBackground(1);
  // The next scene loads while the old one keeps running, and it can't take over before
  // `AllowActivation`. These two frames and the one in which the switch happens give the three
  // ticks.
  Frames(2);
  Scenes().AllowActivation();
  RunFor(2s);
  EXPECT_EQ(trace.Take(),
            "a.tick a.tick a.tick a.disabled a.destroyed unloaded n.injected n.created n.enabled n.start ");
  EXPECT_FALSE(watch);
}

TEST_F(SceneTest, RectanglesFollowAnchorsAndKeepTheirPlaceWhenReparented) {
  Node& root = LoadScene();
  Node& panel = root.AddChild("panel", TopRight({10, 20}, {200, 100}));
  Node& half = panel.AddChild("half", LeftHalf({.left = 10}));
  // Half of the panel's 200 less the inset of 10 gives a width of 90.
  EXPECT_EQ(half.Size(), (Vec2{90, 100}));
  Scenes().SetCanvasSize({1000, 500});
  // The panel's right edge is at 1000 - 10 = 990 and its top at 500 - 20 = 480, so it covers 790
  // to 990 by 380 to 480. Its left half ends at 890 and starts, after the inset, at 800.
  EXPECT_EQ(half.WorldBounds(), (Rect{{800, 380}, {890, 480}}));

  Node& turned = root.AddChild("turned", Centered({50, 50}));
  turned.SetRotation(90);
  turned.SetScale(2);
  // `true` keeps the place in the world, so the rectangle's local values have to make up for the
  // parent's turn and doubled scale. The checks allow for rounding.
  half.SetParent(turned, true);
  EXPECT_LT((half.WorldBounds().min - Vec2{800, 380}).Length(), 0.01f);
  EXPECT_LT((half.WorldBounds().max - Vec2{890, 480}).Length(), 0.01f);
}

}  // namespace
}  // namespace zedivi
