/*
 * Makes a context's bound objects and wires them together. Constructing an object gathers its
 * `Dependency` members through a thread-local collector; filling them later looks up each type,
 * which may construct lazy bindings that join the same round. `Find` indexes new bindings, prefers
 * those meant for the consumer, and turns to the parent for what is lacking. Startup constructs,
 * injects, notifies and initializes in that order, and flags make objects constructed afterwards
 * catch up at once. Teardown ends lifetimes and disposes in reverse binding order, but keeps
 * memory until the destructor.
 */
#include "engine/di/container.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

// The innermost live scope on this thread; each scope restores the one it replaced, so they must
// end in reverse order of creation.
thread_local DependencyCollector* collector = nullptr;
thread_local IdLookups* idLookups = nullptr;

std::string Describe(const std::type_info& type, const std::string& id, const std::type_info* consumer) {
  return TypeName(type) + (id.empty() ? "" : " with the id \"" + id + '"') +
         (consumer ? ", which " + TypeName(*consumer) + " needs" : "");
}

// Counts a construction under way for as long as it lasts: a Subscription would take a block for its callback, and a
// scene's build constructs a thousand bindings.
class Constructing {
 public:
  explicit Constructing(int& depth) : depth_(depth) { ++depth_; }
  Constructing(const Constructing&) = delete;
  Constructing& operator=(const Constructing&) = delete;
  ~Constructing() { --depth_; }

 private:
  int& depth_;
};

using di_detail::Match;
using di_detail::Matches;

}  // namespace

DependencyCollector::DependencyCollector() : outer_(std::exchange(collector, this)) {}
DependencyCollector::~DependencyCollector() { collector = outer_; }

IdLookups::IdLookups() : outer_(std::exchange(idLookups, this)) {}
IdLookups::~IdLookups() { idLookups = outer_; }

Dependency::Dependency(const std::type_info& type, std::string_view id, Need need) : type_(type), id_(id), need_(need) {
  if (collector) collector->found.push_back(this);
}

Dependency::Dependency(const std::type_info& type, Need need) : type_(type), need_(need) {
  if (!collector) return;
  // Room for a few members at the first, in place of growing one at a time.
  if (collector->found.empty()) collector->found.reserve(4);
  collector->found.push_back(this);
}

Dependency::~Dependency() {
  // A member that dies while its owner is being gathered, as when a constructor throws, must not
  // leave its address to be filled.
  if (collector) std::erase(collector->found, this);
}

void* Dependency::CheckedTarget() const {
  if (void* target = Target()) return target;
  throw std::logic_error(Describe(type_, id_, nullptr) + (targets_.empty() ? " was not injected" : " is destroyed"));
}

// Bound as an instance, the container can be injected like a service, yet is not owned, so
// `Cancel` does not treat it as one.
Container::Container(Container* parent) : parent_(parent) { BindInstance(*this); }

Container::~Container() {
  Dispose();
  for (auto& binding : std::views::reverse(bindings_)) binding->storage.reset();
}

void di_detail::Binding::AddContract(const std::type_info& type, void* (*convert)(void*)) {
  // Nearly every binding is a type alone or a type and one interface: room for two at the first, in place of growing
  // one by one, and no room held for more by the many that never use it.
  if (contracts.empty()) contracts.reserve(2);
  contracts.push_back({&type, convert});
}

void di_detail::Binding::DropContract(const std::type_info& type) {
  std::erase_if(contracts, [&](const Contract& contract) { return *contract.type == type; });
}

di_detail::Binding& Container::Add() { return *bindings_.emplace_back(std::make_unique<Binding>()); }

std::vector<Dependency*> Container::Collect(const Action& construct) {
  DependencyCollector gathered;
  construct();
  return gathered.found;
}

void Container::Construct(Binding& binding) {
  // Taken out before the call, so that a binding is constructed at most once: a lookup that comes
  // back to it meanwhile finds nothing to run.
  const auto construct = std::move(binding.construct);
  if (!construct) return;
  const Constructing constructing(constructing_);
  {
    // Gathered here rather than through `Collect`, whose callback would take a block for each binding.
    DependencyCollector gathered;
    construct(binding, *this);
    binding.dependencies = std::move(gathered.found);
  }
  toInject_.push_back(&binding);
}

void Container::InjectConstructed() {
  // A lookup made inside a constructor leaves injection to the outermost construction.
  if (constructing_ > 0) return;
  {
    // What is made lazily meanwhile joins this round.
    const Constructing constructing(constructing_);
    while (!toInject_.empty()) {
      // The batch is taken out first, since `Fill` may construct lazy bindings and append to
      // `toInject_`; the outer loop then picks those up.
      for (Binding* binding : std::exchange(toInject_, {})) {
        Fill(std::exchange(binding->dependencies, {}), *binding->concrete);
        toNotify_.push_back(binding);
      }
    }
  }
  if (notified_) NotifyInjected();
  if (initialized_) Initialize();
}

void Container::Start() {
  ConstructAndInject();
  NotifyInjected();
  Initialize();
}

void Container::ConstructAndInject() {
  {
    const Constructing constructing(constructing_);
    // By index, because a factory receives the container and may bind more while this runs.
    for (size_t i = 0; i < bindings_.size(); ++i) {
      if (!bindings_[i]->lazy) Construct(*bindings_[i]);
    }
  }
  InjectConstructed();
}

void Container::NotifyInjected() {
  // Set before the calls, so that what a `MyInitialize` causes to be made is notified at once, by
  // a nested call that sees only the new entries.
  notified_ = true;
  for (Binding* binding : std::exchange(toNotify_, {})) {
    if (binding->injected) binding->injected(binding->object.Address());
  }
}

void Container::Initialize() {
  for (size_t i = 0; i < bindings_.size() && !HasEnded(); ++i) {
    if (auto* service = std::exchange(bindings_[i]->initializable, nullptr)) service->Initialize();
  }
  const auto waiting = [](const auto& binding) { return binding->initializable != nullptr; };
  // The pass may have gone by a lazy binding before it was made: if binding 2 resolves lazy
  // binding 0 in its `Initialize`, only another pass reaches 0. `initialized_` is set last, so
  // such objects wait for that pass.
  if (!HasEnded() && std::ranges::any_of(bindings_, waiting)) Initialize();
  initialized_ = true;
}

void Container::Cancel() {
  End();
  for (size_t i = bindings_.size(); i-- > 0;) {
    const Binding& binding = *bindings_[i];
    if (binding.owned && binding.watched) const_cast<Lifetime*>(binding.watched)->End();
  }
}

void Container::Dispose() {
  Cancel();
  for (size_t i = bindings_.size(); i-- > 0;) {
    // Cleared as it is taken, since the destructor disposes again; guarded, so that one failure
    // does not keep the rest from being disposed.
    if (auto* service = std::exchange(bindings_[i]->disposable, nullptr)) Guarded([&] { service->Dispose(); });
  }
}

void Container::Fill(const std::vector<Dependency*>& dependencies, const std::type_info& consumer) {
  for (Dependency* member : dependencies) {
    if (!idLookups || member->id_.empty()) {
      member->targets_ = Find(member->type_, member->id_, member->need_, &consumer);
      continue;
    }
    IdLookups::Lookup lookup{&consumer, &member->type_, member->id_, member->need_, {}};
    member->targets_ = Find(member->type_, member->id_, member->need_, &consumer, &lookup.found);
    // Added only after `Find`, which may fill other members and grow this vector; a reference into
    // it could dangle.
    idLookups->lookups.push_back(std::move(lookup));
  }
}

std::vector<IdBinding> Container::IdBindings() const {
  std::vector<IdBinding> named;
  for (const auto& binding : bindings_) {
    if (!binding->id.empty()) named.push_back({binding->id, binding->concrete, binding->watched});
  }
  return named;
}

void* Container::One(const std::type_info& type, const std::string& id, Dependency::Need need) {
  const auto found = Find(type, id, need, nullptr);
  void* object = found.empty() ? nullptr : found.front().Address();
  if (!object && need == Dependency::Need::One) throw std::logic_error(Describe(type, id, nullptr) + " is destroyed");
  return object;
}

namespace {

size_t HashOf(const std::type_info& type) {
  struct Remembered {
    const std::type_info* type;
    size_t hash;
  };
  // Direct-mapped, one table a thread; a collision only hashes the name again. A lobby and a table look up some
  // thousands of types, which half as many slots kept hashing again; only the threads that look up types touch it.
  constinit static thread_local Remembered remembered[4096] = {};
  // Addresses 0x1000 and 0x11000 both fall in slot 256 (4352 modulo 4096), so each would displace
  // the other.
  Remembered& slot = remembered[(reinterpret_cast<uintptr_t>(&type) >> 4) % std::size(remembered)];
  if (slot.type != &type) slot = {&type, type.hash_code()};
  return slot.hash;
}

}  // namespace

// Gives the slot that holds the type, or the empty one where it belongs, by linear probing: with
// 16 slots, hash 31 starts at 15 and goes on at 0. The size must be a power of two for the mask,
// and a slot must be empty or a search for an absent type would not end.
size_t Container::TypeIndex::Position(const std::type_info& type, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (!slot.type || (slot.hash == hash && (slot.type == &type || *slot.type == type))) return at;
  }
}

void Container::TypeIndex::Reserve(size_t more) {
  // Kept at most half full, so that a search ends soon at an empty slot.
  if (2 * (lists_.size() + more) <= slots_.size()) return;
  // Doubling from 16 keeps a power of two. With 16 slots and 8 types, one more needs 2 * 9 = 18,
  // so the table grows to 32.
  size_t size = std::max<size_t>(16, slots_.size());
  while (size < 2 * (lists_.size() + more)) size *= 2;
  const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
  for (const Slot& slot : old) {
    if (slot.type) slots_[Position(*slot.type, slot.hash)] = slot;
  }
}

Container::TypeIndex::Contracts& Container::TypeIndex::operator[](const std::type_info& type) {
  // Before the search, since growing moves the slots. The returned reference lasts until another
  // type is added, which may move `lists_`.
  Reserve(1);
  const auto hash = static_cast<uint32_t>(HashOf(type));
  Slot& slot = slots_[Position(type, hash)];
  if (!slot.type) {
    slot = {&type, hash, static_cast<uint32_t>(lists_.size())};
    lists_.emplace_back();
  }
  return lists_[slot.list];
}

const Container::TypeIndex::Contracts* Container::TypeIndex::Find(const std::type_info& type) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[Position(type, static_cast<uint32_t>(HashOf(type)))];
  return slot.type ? &lists_[slot.list] : nullptr;
}

Targets Container::Find(const std::type_info& type, const std::string& id, Dependency::Need need,
                        const std::type_info* consumer, std::vector<const Lifetime*>* matched) {
  if (indexed_ < bindings_.size()) {
    size_t contracts = 0;
    for (size_t at = indexed_; at < bindings_.size(); ++at) contracts += bindings_[at]->contracts.size();
    index_.Reserve(contracts);
  }
  // Each binding is indexed once, at the first lookup after it was added, so its contracts must be
  // complete by then; its id and consumer are read at each lookup.
  for (; indexed_ < bindings_.size(); ++indexed_) {
    Binding* binding = bindings_[indexed_].get();
    for (const auto& contract : binding->contracts) index_[*contract.type].Add({binding, contract.convert});
  }

  // Copies of the matches, because constructing them below can run nested lookups that grow the
  // index.
  Matches general, personal;
  if (const auto* contracts = index_.Find(type)) {
    contracts->ForEach([&](const Match& entry) {
      const Binding* binding = entry.first;
      if (binding->id != id || (binding->consumer && (!consumer || *binding->consumer != *consumer))) return;
      auto& matches = binding->consumer ? personal : general;
      // A binding may list one type twice, as when `As` repeats a declared interface. Its entries
      // are adjacent, so comparing with the last is enough.
      if (matches.empty() || matches.LastBinding() != binding) matches.Add(entry);
    });
  }
  const auto& matches = personal.empty() ? general : personal;
  if (matches.size() > 1 && need != Dependency::Need::All) {
    throw std::logic_error("More than one binding for " + Describe(type, id, consumer));
  }

  Targets found;
  matches.ForEach([&](const Match& match) {
    const auto& [binding, convert] = match;
    Construct(*binding);
    // The contract may be a base at another address within the object, so the pointer is converted
    // while the watched lifetime stays the same.
    found.push_back(binding->object.Retargeted(convert(binding->object.Address())));
    if (matched) matched->push_back(binding->watched);
  });
  if (!toInject_.empty()) InjectConstructed();

  if (found.empty() && parent_) {
    // The parent's answer as it is, without a copy of each target.
    return parent_->Find(type, id, need, consumer, matched);
  }
  if (need == Dependency::Need::All && parent_) {
    parent_->Find(type, id, need, consumer, matched).ForEach([&found](const RefBase& target) {
      found.push_back(target);
    });
  }
  // Still empty here means that there is no living parent to ask, so a chain of containers throws
  // only at its outermost.
  if (found.empty() && need == Dependency::Need::One) {
    throw std::logic_error("No binding for " + Describe(type, id, consumer));
  }
  return found;
}

}  // namespace zedivi::inline engine
