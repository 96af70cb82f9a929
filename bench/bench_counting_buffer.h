// A stream buffer that counts what is written to it and keeps none of it: the writers' benchmarks measure
// their bytes without the cost of holding or storing them.
#pragma once

#include <streambuf>

class ZEN_BENCH_COUNTING_BUFFER : public std::streambuf {
public:
    long long bytes() const { return m_bytes; }

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        m_bytes += count;
        return count;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++m_bytes;
        return traits_type::not_eof(c);
    }

private:
    long long m_bytes = 0;
};
