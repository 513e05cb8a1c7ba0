#include "core/aarray.h"

#include "core/budget.h"
#include "core/numtext.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <functional>
#include <new>

#include <sanitizer/asan_interface.h>

namespace {

// Weights of the first 16 key bytes; part of the hash, never change them.
constexpr int32_t kHashWeights[16] = {61, 59, 53, 47, 43, 41, 37, 31, 29, 23, 17, 13, 11, 7, 3, 1};

uint8_t FirstByte(std::string_view key) {
    return key.empty() ? 0 : uint8_t(key[0]);
}

// Keys are mostly short names: lengths first, then the bytes inline, without a library call.
inline bool SameKey(const std::string& stored, std::string_view key) {
    const size_t n = key.size();
    if (stored.size() != n) return false;
    const char* a = stored.data();
    const char* b = key.data();
    if (n > 16) return std::memcmp(a, b, n) == 0;
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Blocks of entries grow from a few (most tables are small) to this many.
constexpr size_t kFirstEntriesPerBlock = 4;
constexpr size_t kMaxEntriesPerBlock = 1024;

} // namespace

// A spare entry is poisoned under AddressSanitizer, so a use after removal is still reported;
// elsewhere the two marks do nothing.
SX_AArray::Entry* SX_AArray::EntryPool::Take() {
    if (Entry* e = spare) {
        ASAN_UNPOISON_MEMORY_REGION(e, sizeof(Entry));
        spare = e->next;
        return e;
    }
    if (used == blockSize) {
        blockSize = blockSize ? std::min(blockSize * 2, kMaxEntriesPerBlock) : kFirstEntriesPerBlock;
        blocks.push_back(std::make_unique<Entry[]>(blockSize));
        used = 0;
    }
    return &blocks.back()[used++];
}

void SX_AArray::EntryPool::Give(Entry* e) {
    std::string().swap(e->key); // a long key's text goes now
    e->inlined = false;
    e->value = nullptr;
    e->next = spare;
    spare = e;
    ASAN_POISON_MEMORY_REGION(e, sizeof(Entry));
}

void SX_AArray::DestroyEntry(Entry* e) {
    if (!e->inlined && e->owned == Ownership::Owned) DestroyVar(e->value);
    m_pool.Give(e);
}

void SX_AArray::Entry::Box() {
    (void)ChargeGrowth(sizeof(SX_Var));
    const double n = number;
    inlined = false;
    owned = Ownership::Owned;
    value = SX_Var::MakeNumber(n).release();
}

void SX_AArray::SetNumber(std::string_view key, uint32_t hash, double number) {
    Entry* e = FindEntry(key, hash);
    if (!e) {
        e = PutNew(key, hash, nullptr, Ownership::Owned);
    } else if (!e->inlined && e->value) {
        e->value->SetNumber(number);
        return;
    }
    e->inlined = true;
    e->owned = Ownership::Owned;
    e->number = number;
}

SX_AArray::SX_AArray(int32_t buckets) : m_mask(uint32_t(buckets - 1)), m_buckets(size_t(buckets), nullptr) {}

SX_AArray::~SX_AArray() {
    // Aliases belong to someone else; only owned values die with the table. The blocks are
    // walked in the order the entries were made, which is kind to the cache; spare and untaken
    // places hold no value.
    size_t blockSize = kFirstEntriesPerBlock;
    for (const std::unique_ptr<Entry[]>& block : m_pool.blocks) {
        ASAN_UNPOISON_MEMORY_REGION(block.get(), blockSize * sizeof(Entry));
        for (size_t i = 0; i < blockSize; ++i) {
            const Entry& e = block[i];
            if (!e.inlined && e.value && e.owned == Ownership::Owned) DestroyVar(e.value);
        }
        blockSize = std::min(blockSize * 2, kMaxEntriesPerBlock);
    }
}

uint64_t SX_AArray::NextEpoch() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

uint32_t SX_AArray::Hash(std::string_view key) {
    uint32_t h = 0;
    size_t n = std::min<size_t>(key.size(), 16);
    for (size_t i = 0; i < n; ++i)
        h = h * 5 + uint32_t(int32_t(int8_t(key[i])) * kHashWeights[i]);
    if (key.size() > 16) h = (h * 5) ^ uint32_t(key.size());
    return h;
}

SX_AArray::Entry* SX_AArray::FindEntry(std::string_view key, uint32_t hash) {
    Entry*& cached = m_firstByteCache[FirstByte(key)];
    if (cached && cached->hash == hash && SameKey(cached->key, key)) return cached;
    if (!m_index.empty()) {
        Entry* e = FindIndexed(key, hash);
        if (e) cached = e;
        return e;
    }
    for (Entry* e = m_buckets[Bucket(hash)]; e; e = e->next) {
        if (e->hash == hash && SameKey(e->key, key)) {
            cached = e;
            return e;
        }
    }
    return nullptr;
}

SX_AArray::Entry* SX_AArray::Put(std::string_view key, uint32_t hash, SX_Var* value, Ownership owned,
                                 Replace replace) {
    if (Entry* e = FindEntry(key, hash)) {
        SX_Var* old = e->inlined ? nullptr : e->value;
        bool destroyOld = replace == Replace::Destroy && e->owned == Ownership::Owned && old && old != value;
        e->inlined = false;
        e->value = value;
        e->owned = owned;
        if (destroyOld) DestroyVar(old);
        return e;
    }
    return PutNew(key, hash, value, owned);
}

SX_AArray::Entry* SX_AArray::PutNew(std::string_view key, uint32_t hash, SX_Var* value, Ownership owned) {
    // Charged with the value the entry holds; the entry is made whatever the budget says (the
    // caller counts on it), and a refusal ends the run at once.
    (void)ChargeGrowth(sizeof(Entry) + key.size() + (value ? sizeof(SX_Var) : 0));
    Entry*& head = m_buckets[Bucket(hash)];
    Entry* e = m_pool.Take();
    e->key = key;
    e->hash = hash;
    e->owned = owned;
    e->inlined = false;
    e->value = value;
    e->next = head;
    head = e;
    ++m_count;
    m_firstByteCache[FirstByte(key)] = e;
    const int32_t buckets = int32_t(m_buckets.size());
    if (!m_index.empty())
        IndexInsert(e);
    else if (4 * int64_t(buckets) < m_count && buckets < kMaxBuckets)
        Grow();
    else if (buckets == kMaxBuckets && m_count > kIndexedLoad * kMaxBuckets)
        RebuildIndex(std::bit_ceil(size_t(m_count) * 2));
    return e;
}

size_t SX_AArray::IndexHash(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

SX_AArray::Entry* SX_AArray::FindIndexed(std::string_view key, uint32_t hash) {
    const size_t mask = m_index.size() - 1;
    const size_t h = IndexHash(key);
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const IndexSlot& slot = m_index[i];
        if (!slot.entry) return nullptr;
        if (slot.hash == h && slot.entry->hash == hash && SameKey(slot.entry->key, key)) return slot.entry;
    }
}

void SX_AArray::IndexInsert(Entry* e) {
    // At most half full, so every probe ends at an empty slot.
    if (size_t(m_count) * 2 > m_index.size()) {
        RebuildIndex(m_index.size() * 2);
        if (m_index.empty()) return; // refused: the chains serve alone
    }
    const size_t mask = m_index.size() - 1;
    const size_t h = IndexHash(e->key);
    size_t i = h & mask;
    while (m_index[i].entry)
        i = (i + 1) & mask;
    m_index[i] = {e, h};
}

void SX_AArray::IndexErase(const Entry* e) {
    const size_t mask = m_index.size() - 1;
    size_t hole = IndexHash(e->key) & mask;
    while (m_index[hole].entry != e)
        hole = (hole + 1) & mask;
    // Linear probing without tombstones: later entries of the run move back into the hole
    // unless their home lies cyclically after it.
    for (size_t i = (hole + 1) & mask; m_index[i].entry; i = (i + 1) & mask) {
        size_t home = m_index[i].hash & mask;
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            m_index[hole] = m_index[i];
            hole = i;
        }
    }
    m_index[hole] = {nullptr, 0};
}

void SX_AArray::RebuildIndex(size_t slots) {
    // Without an index the table still works, only its lookups walk long chains; a stale one
    // would miss entries, so a refused rebuild drops it.
    std::vector<IndexSlot> index;
    if (!ChargeGrowth(slots * sizeof(IndexSlot))) {
        m_index = std::move(index);
        return;
    }
    try {
        index.assign(slots, IndexSlot{nullptr, 0});
    } catch (const std::bad_alloc&) {
        GrowthFailed(slots * sizeof(IndexSlot));
        m_index = std::move(index);
        return;
    }
    const size_t mask = slots - 1;
    auto place = [&](Entry* e, size_t h) {
        size_t i = h & mask;
        while (index[i].entry)
            i = (i + 1) & mask;
        index[i] = {e, h};
    };
    if (!m_index.empty()) {
        // A larger index is made from the old one, whose slots carry the hashes: no entry is
        // touched. The entry being added is in a chain only.
        for (const IndexSlot& slot : m_index)
            if (slot.entry) place(slot.entry, slot.hash);
    } else {
        for (Entry* head : m_buckets)
            for (Entry* e = head; e; e = e->next)
                place(e, IndexHash(e->key));
    }
    m_index = std::move(index);
}

void SX_AArray::Grow() {
    // Without more buckets the table still works, only its chains get longer.
    const size_t count = m_buckets.size() * 16;
    if (!ChargeGrowth(count * sizeof(Entry*))) return;
    std::vector<Entry*> buckets;
    try {
        buckets.assign(count, nullptr);
    } catch (const std::bad_alloc&) {
        GrowthFailed(count * sizeof(Entry*));
        return;
    }
    uint32_t mask = uint32_t(buckets.size() - 1);
    m_firstByteCache.fill(nullptr);
    for (Entry* head : m_buckets) {
        while (head) {
            Entry* next = head->next;
            Entry*& target = buckets[head->hash & mask];
            head->next = target;
            target = head;
            m_firstByteCache[FirstByte(head->key)] = head;
            head = next;
        }
    }
    m_buckets = std::move(buckets);
    m_mask = mask;
}

bool SX_AArray::Remove(std::string_view key) {
    uint32_t hash = Hash(key);
    for (Entry** link = &m_buckets[Bucket(hash)]; *link; link = &(*link)->next) {
        Entry* e = *link;
        if (e->hash != hash || e->key != key) continue;
        *link = e->next;
        m_firstByteCache[FirstByte(key)] = nullptr;
        if (m_iterEntry == e) m_iterEntry = e->next;
        if (!m_index.empty()) IndexErase(e);
        m_epoch = NextEpoch();
        --m_count;
        DestroyEntry(e);
        return true;
    }
    return false;
}

bool SX_AArray::Rename(std::string_view oldKey, std::string_view newKey) {
    if (oldKey == newKey) return FindEntry(oldKey) != nullptr;
    if (Entry* target = FindEntry(newKey); target && (target->inlined || target->value)) return false;
    uint32_t oldHash = Hash(oldKey);
    Entry* moving = nullptr;
    for (Entry** link = &m_buckets[Bucket(oldHash)]; *link; link = &(*link)->next) {
        if ((*link)->hash == oldHash && (*link)->key == oldKey) {
            moving = *link;
            *link = moving->next;
            break;
        }
    }
    if (!moving) return false;
    m_epoch = NextEpoch();
    m_firstByteCache[FirstByte(oldKey)] = nullptr;
    if (!m_index.empty()) IndexErase(moving);
    // An entry of the new key without a value gives way to the renamed one.
    if (FindEntry(newKey)) Remove(newKey);
    moving->key = std::string(newKey);
    moving->hash = Hash(newKey);
    Entry*& head = m_buckets[Bucket(moving->hash)];
    moving->next = head;
    head = moving;
    m_firstByteCache[FirstByte(newKey)] = moving;
    if (!m_index.empty()) IndexInsert(moving);
    return true;
}

void SX_AArray::StartIteration() {
    m_iterBucket = 0;
    m_iterEntry = m_buckets.empty() ? nullptr : m_buckets[0];
}

bool SX_AArray::Next(std::string_view* key, SX_Var** value) {
    while (!m_iterEntry) {
        if (++m_iterBucket >= m_buckets.size()) return false;
        m_iterEntry = m_buckets[m_iterBucket];
    }
    *key = m_iterEntry->key;
    *value = m_iterEntry->Value();
    m_iterEntry = m_iterEntry->next;
    return true;
}

std::vector<const std::string*> SX_AArray::SortedKeys() const {
    std::vector<const std::string*> keys;
    keys.reserve(size_t(m_count));
    for (Entry* head : m_buckets)
        for (Entry* e = head; e; e = e->next)
            keys.push_back(&e->key);
    std::sort(keys.begin(), keys.end(),
              [](const std::string* a, const std::string* b) { return CompareText(*a, *b) < 0; });
    return keys;
}

std::unique_ptr<SX_AArray> SX_AArray::Copy() const {
    auto copy = std::make_unique<SX_AArray>(int32_t(m_buckets.size()));
    // Oldest entries first, so each copied chain keeps the source's order. A copy the budget
    // refuses stops where it is: the run is ending with that error.
    for (size_t b = 0; b < m_buckets.size() && !GrowthRefused(); ++b) {
        std::vector<const Entry*> chain;
        for (Entry* e = m_buckets[b]; e; e = e->next)
            chain.push_back(e);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Entry* e = *it;
            if (e->inlined) {
                copy->SetNumber(e->key, e->hash, e->number);
                continue;
            }
            SX_Var* value = e->value ? e->value->Copy().release() : nullptr;
            copy->Put(e->key, e->hash, value, Ownership::Owned, Replace::Destroy);
        }
    }
    return copy;
}
