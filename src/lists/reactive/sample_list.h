#pragma once

#include "engine/canvas/input/input.h"
#include "engine/core/random.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/reactive/reactive_list.h"
#include "ui/kit.h"

// A sample of all that a user of the reactive list supplies, in a scene of its own: the key A adds a row at the head.

namespace zedivi::lists::sample {

struct Poppable final : Component, IPopable {
  Ref<Shape> image;
  Ref<Text> text;
};

struct IAddElementStream : virtual IObservable<std::string> {};
struct IMustPushWhenItemAddedStream : virtual IObservable<bool> {};

/// The keys typed while its node is updated: at each update it takes the keyboard if nothing holds it.
class UpdateKeysTrigger final : public Component, public IKeyboardHandler, public Subject<std::string> {
  void OnUpdate() override {
    if (!TheInput().KeyboardHolder()) TheInput().GiveKeyboard(this);
  }
  void OnTextTyped(const std::string& text) override { OnNext(text); }
  void OnKey(Key) override {}
  void OnKeyboardLost() override {}
};

/// "new Item !" for each key A, with or without shift, typed while the list's container is updated.
class AddElementStream final : public AbstractBasicStream<std::string, IAddElementStream> {
  Observable<std::string> Describe() override {
    return containerTransform_->Add<UpdateKeysTrigger>()
        .Filter([](const std::string& text) { return text == "a" || text == "A"; })
        .MapTo(std::string("new Item !"))
        .Share();
  }

  Inject<Node> containerTransform_{kContainerId};
};

struct IDataStream : virtual IObservable<std::vector<std::string>> {};

/// All that was added so far.
class DataStream final : public AbstractBasicStream<std::vector<std::string>, IDataStream> {
  Observable<std::vector<std::string>> Describe() override {
    return addElementStream_->Map([this](const std::string& text) { return all_.push_back(text), all_; }).Share();
  }

  std::vector<std::string> all_;
  Inject<IAddElementStream> addElementStream_;
};

class InitialStartIndexPositionStream final : public AbstractBasicStream<int, IInitialStartIndexPositionStream> {
  Observable<int> Describe() override { return Observable<int>().StartWith(0); }
};

class MinElementSizeStream final : public AbstractBasicStream<float, IMinElementSizeStream> {
  Observable<float> Describe() override { return Observable<float>().StartWith(30).ObserveOnMain().Share(); }
};

class InertiaValueStream final : public AbstractBasicStream<float, IInertiaValueStream> {
  Observable<float> Describe() override { return Observable<float>().StartWith(0.9f); }
};

class MustPushWhenItemAddedStream final : public AbstractBasicStream<bool, IMustPushWhenItemAddedStream> {
  Observable<bool> Describe() override {
    return poppedFirstStream_->MapTo(true).Merge(depoppedFirstStream_->MapTo(false)).Share();
  }

  Inject<IPoppedFirstStream> poppedFirstStream_;
  Inject<IDepoppedFirstStream> depoppedFirstStream_;
};

class RefreshGraphicalItemController final : public AbstractController, public Implements<IRefreshFromIndexStream> {
 public:
  rx_detail::Source Untyped() const override { return refreshFromIndexSubject_.Untyped(); }

  std::vector<std::string> strings{
      "Hello !\r\n Youpidouwap \r\n omigod \r\n omigod !\r\n omigod !\r\n omigod !\r\n omigod !",
      "Kangaroo",
      "Bouya \r\n didiiiiii",
      "Ilbamboo",
      "Sorrytop",
      "Killybang",
      "Totop"};
  std::vector<Color> colors{{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, kBlack};

 private:
  void InitializeController() override {
    addElementStream_
        ->WithLatestFrom(*mustPushWhenItemAddedStream_,
                         [](const std::string& text, bool push) { return std::pair(text, push); })
        .Subscribe(*this, [this](const std::pair<std::string, bool>& added) { AddElement(added.first, added.second); });
    wantToRefreshGraphicalItemStream_->Subscribe(*this, [this](const Ref<IPopable>& item) {
      if (auto* row = dynamic_cast<Poppable*>(item.Get())) Refresh(*row);
    });
  }

  void AddElement(const std::string& element, bool mustPush) {
    strings.insert(strings.begin(), element);
    colors.insert(colors.begin(), {RandomFloat(0, 1), RandomFloat(0, 1), RandomFloat(0, 1)});
    if (!mustPush) indexTranslationSetter_->SetTranslation(1);
    refreshFromIndexSubject_.OnNext(0);
  }

  void Refresh(Poppable& row) {
    const bool real = row.Index >= 0 && row.Index < std::ssize(strings);
    row.image->SetColor(real ? colors[row.Index] : kTransparent);
    row.text->SetColor(real ? Color{1, 0, 0} : kTransparent);
    row.text->SetText(real ? strings[row.Index] : "");
    row.RectTransform->SetExtraSize({0, real ? std::max(30.f, row.text->PreferredSize().y) + 10 : 30});
    row.IsFirst = row.Index == 0;
    row.IsLast = row.Index == std::ssize(strings) - 1;
  }

  Inject<IWantToRefreshGraphicalItemStream> wantToRefreshGraphicalItemStream_;
  Inject<IMustPushWhenItemAddedStream> mustPushWhenItemAddedStream_;
  Inject<IAddElementStream> addElementStream_;
  Inject<IIndexTranslationSetter> indexTranslationSetter_;
  /// The index from which the list refreshes: its top, after each addition.
  Subject<int> refreshFromIndexSubject_;
};

inline IPopable& BuildRow(Node& container) {
  Node& node = container.AddChild("Row", BottomBand(30));
  auto& row = node.Add<Poppable>();
  row.RectTransform = node;
  row.image = node.Add<Shape>();
  row.text = ui::Label(node, "Text", "", ui::theme::kBody);
  return row;
}

/// The sample's bindings, in the list's context; the list's container hears the key A.
struct SimpleDemoInstaller {
  /// What each new row is made from.
  Function<IPopable&(Node& container)> itemTemplate = BuildRow;
  /// The list's container, under which the rows are made; taken from the context.
  Ref<Node> containerTransform;

  void InstallBindings(Container& context, int poolSize = 0) {
    containerTransform = context.Resolve<Node>(kContainerId);
    BindStream<InitialStartIndexPositionStream>(context);
    BindStream<MinElementSizeStream>(context);
    // The list's inertia needs a factor, which the sample chooses.
    BindStream<InertiaValueStream>(context);
    BindStream<AddElementStream>(context);
    BindController<RefreshGraphicalItemController>(context);
    BindStream<MustPushWhenItemAddedStream>(context);
    context.Bind<PopablePool>(
        [make = itemTemplate, container = containerTransform](Node&) -> IPopable& { return make(*container); },
        Function<void(IPopable&)>{}, poolSize);
  }
};

/// The sample's scene: the list, top-down, over the middle of the screen.
inline void BuildSampleListScene(Node& root) {
  SimpleDemoInstaller{}.InstallBindings(
      BuildReactiveList(root, "List", Region({0.3f, 0}, {0.7f, 1}, {0, 16, 0, 16}), ListDirection::TopDown));
}

}  // namespace zedivi::lists::sample
