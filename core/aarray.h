#pragma once
// SX_AArray: a hash table from 8-bit text keys to values. It is the language's associative
// array and also every internal name table (the variable scope, the function table, ...).
//
// Chained buckets, newest entry first in each chain; the bucket count is a power of two and
// grows by 16 when there are more than four entries per bucket, up to 65536 buckets. A cache
// remembers, per first byte of a key, the entry last found or added, so a name used over and
// over costs one comparison. Entries store their key's hash, so growth never rehashes text.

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

    struct Entry {
        std::string key;
        uint32_t hash;
        Ownership owned;
        SX_Var* value;
        Entry* next;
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
    // The value of [key], or null (also when the entry holds no value).
    SX_Var* Find(std::string_view key) {
        Entry* e = FindEntry(key);
        return e ? e->value : nullptr;
    }

    // Stores [value] under [key] with the [owned] mark. When the key exists and [replace] is
    // Destroy, the value it owned is destroyed (unless it is [value] itself).
    Entry* Put(std::string_view key, uint32_t hash, SX_Var* value, Ownership owned, Replace replace);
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

private:
    void Grow();
    uint32_t Bucket(uint32_t hash) const { return hash & m_mask; }

    int32_t m_count = 0;
    uint32_t m_mask = 0;
    std::vector<Entry*> m_buckets;
    std::array<Entry*, 256> m_firstByteCache{};
    size_t m_iterBucket = 0;
    Entry* m_iterEntry = nullptr;
};
