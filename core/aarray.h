#pragma once
// SX_AArray: a hash table from 8-bit text keys to values. It is the language's associative
// array and also every internal name table (the variable scope, the function table, ...).
//
// Chained buckets, newest entry first in each chain; the bucket count is a power of two and
// grows by 16 when there are more than four entries per bucket, up to 65536 buckets. A cache
// remembers, per first byte of a key, the entry last found or added, so a name used over and
// over costs one comparison. Entries store their key's hash, so growth never rehashes text.
// Past the largest bucket count the chains keep the iteration order but grow long, so a big
// table also keeps an open-addressed index over its entries, hashed on the whole key.

#include "core/var.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class Ownership : uint8_t { Alias = 0, Owned = 1 };

enum class Replace : uint8_t { Keep, Destroy };

class SX_AArray {
public:
    static constexpr int32_t kDefaultBuckets = 16;
    static constexpr int32_t kMaxBuckets = 65536;

    // An element that is a number nobody points at is kept in its entry, with no value object
    // ([inlined]); it gets one, for good, when a caller asks for the value object (Value).
    struct Entry {
        std::string key;
        uint32_t hash;
        Ownership owned;
        bool inlined = false;
        union {
            SX_Var* value = nullptr; // unless inlined; null for an entry without a value
            double number;           // when inlined
        };
        Entry* next;
        // The value object, made for an inlined number; null when the entry has no value.
        SX_Var* Value() {
            if (inlined) [[unlikely]]
                Box();
            return value;
        }
        void Box();
    };

    // What a lookup found, kept by whoever looks the same name up again and again (a name in a
    // parse tree): valid while its table's epoch is unchanged. One cache serves one key only.
    struct EntryCache {
        uint64_t epoch = 0;
        Entry* entry = nullptr;
    };

    explicit SX_AArray(int32_t buckets = kDefaultBuckets);
    ~SX_AArray();
    SX_AArray(const SX_AArray&) = delete;
    SX_AArray& operator=(const SX_AArray&) = delete;

    // The hash of the key; callers that look a name up often keep it (parse trees do).
    static uint32_t Hash(std::string_view key);

    int32_t Count() const { return m_count; }
    int32_t BucketCount() const { return int32_t(m_buckets.size()); }

    // The entry of [key], or null.
    Entry* FindEntry(std::string_view key) { return FindEntry(key, Hash(key)); }
    Entry* FindEntry(std::string_view key, uint32_t hash);
    // FindEntry through [cache]: one comparison while no entry of this table has gone since the
    // cache was filled. Epochs are unique across tables, so a cache never matches another one.
    Entry* FindEntry(std::string_view key, uint32_t hash, EntryCache& cache) {
        if (cache.epoch == m_epoch) return cache.entry;
        Entry* e = FindEntry(key, hash);
        if (e) cache = {m_epoch, e};
        return e;
    }
    // Changes whenever an entry is removed or renamed, so cached entries are looked up again.
    uint64_t Epoch() const { return m_epoch; }
    // The value of [key], or null (also when the entry holds no value).
    SX_Var* Find(std::string_view key) {
        Entry* e = FindEntry(key);
        return e ? e->Value() : nullptr;
    }
    // True with the element of [key] when it is a number; never makes a value object.
    bool FindNumber(std::string_view key, uint32_t hash, double* out) {
        const Entry* e = FindEntry(key, hash);
        if (!e) return false;
        if (e->inlined) {
            *out = e->number;
            return true;
        }
        if (!e->value || !e->value->IsNumber()) return false;
        *out = e->value->number();
        return true;
    }
    // Gives [key] the number [number]: kept in the entry, or set in the value object it has
    // (whose aliases see it).
    void SetNumber(std::string_view key, uint32_t hash, double number);

    // Stores [value] under [key] with the [owned] mark. When the key exists and [replace] is
    // Destroy, the value it owned is destroyed (unless it is [value] itself).
    Entry* Put(std::string_view key, uint32_t hash, SX_Var* value, Ownership owned, Replace replace);
    // Adds [key], which the caller has just looked up without finding it: Put without a second
    // lookup.
    Entry* PutNew(std::string_view key, uint32_t hash, SX_Var* value, Ownership owned);
    Entry* Put(std::string_view key, SX_Var* value, Ownership owned, Replace replace) {
        return Put(key, Hash(key), value, owned, replace);
    }
    // Owned put that replaces and destroys an earlier value: the common case.
    Entry* PutOwned(std::string_view key, SX_VarPtr value) {
        return Put(key, value.release(), Ownership::Owned, Replace::Destroy);
    }

    // Removes [key], destroying its value when owned; false when absent.
    bool Remove(std::string_view key);
    // Gives the entry of [oldKey] the key [newKey]; fails when oldKey is absent or newKey
    // holds a value.
    bool Rename(std::string_view oldKey, std::string_view newKey);

    // Iteration: bucket by bucket, newest first within a bucket. The table must not change
    // between StartIteration and the last Next.
    void StartIteration();
    bool Next(std::string_view* key, SX_Var** value);

    // Keys in ascending unsigned byte order; empty for an empty table.
    std::vector<const std::string*> SortedKeys() const;

    // A new table with the same buckets and a copy of each value. The copy owns all its
    // values, also those whose source entry was an alias.
    std::unique_ptr<SX_AArray> Copy() const;

    // Entries per bucket past which a table at the largest bucket count keeps its index.
    static constexpr int32_t kIndexedLoad = 4;
    bool HasIndex() const { return !m_index.empty(); }

private:
    void Grow();
    uint32_t Bucket(uint32_t hash) const { return hash & m_mask; }
    // The index: built once a capped table passes kIndexedLoad entries per bucket, kept at no
    // more than half full, and updated by every insertion and removal from then on.
    static size_t IndexHash(std::string_view key);
    Entry* FindIndexed(std::string_view key, uint32_t hash);
    void IndexInsert(Entry* e);
    void IndexErase(const Entry* e);
    void RebuildIndex(size_t slots);

    static uint64_t NextEpoch();

    int32_t m_count = 0;
    uint32_t m_mask = 0;
    uint64_t m_epoch = NextEpoch();
    std::vector<Entry*> m_buckets;
    std::array<Entry*, 256> m_firstByteCache{};
    // An index slot carries the key's index hash, so a probe rarely touches another entry.
    struct IndexSlot {
        Entry* entry;
        size_t hash;
    };
    std::vector<IndexSlot> m_index;
    // Entries come from blocks the table owns: one allocation per block instead of one per
    // entry, and all of them go at once with the table. A removed entry's place is reused.
    struct EntryPool {
        std::vector<std::unique_ptr<Entry[]>> blocks;
        size_t used = 0;        // entries taken from the last block
        size_t blockSize = 0;   // entries in the last block
        Entry* spare = nullptr; // removed entries, linked through next
        Entry* Take();
        void Give(Entry* e);
    };
    EntryPool m_pool;
    void DestroyEntry(Entry* e);
    size_t m_iterBucket = 0;
    Entry* m_iterEntry = nullptr;
};
