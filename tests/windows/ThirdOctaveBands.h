#pragma once

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Power levels of a signal in third-octave bands (centres 1 kHz x 2^(k/3), 25 Hz
// to 20 kHz), in dB: Hann-windowed frames of 8192 samples, half overlapping, averaged.
inline std::vector<double> thirdOctaveBandLevels (const float* signal, int length, double rate)
{
    constexpr int frame = 8192;
    const double pi = std::acos (-1.0);
    std::vector<double> power (frame / 2 + 1, 0.0);
    auto* in = fftw_alloc_real (frame);
    auto* out = fftw_alloc_complex (frame / 2 + 1);
    const auto plan = fftw_plan_dft_r2c_1d (frame, in, out, FFTW_ESTIMATE);

    for (int start = 0; start + frame <= length; start += frame / 2)
    {
        for (int i = 0; i < frame; ++i)
            in[i] = signal[start + i] * 0.5 * (1.0 - std::cos (2.0 * pi * i / frame));

        fftw_execute (plan);

        for (size_t bin = 0; bin < power.size(); ++bin)
            power[bin] += out[bin][0] * out[bin][0] + out[bin][1] * out[bin][1];
    }

    fftw_destroy_plan (plan);
    fftw_free (in);
    fftw_free (out);

    std::vector<double> levels;

    for (int k = -16; k <= 13; ++k)
    {
        const double centre = 1000.0 * std::pow (2.0, k / 3.0);
        const double low = centre * std::pow (2.0, -1.0 / 6.0), high = centre * std::pow (2.0, 1.0 / 6.0);
        double sum = 1.0e-30;

        for (size_t bin = 0; bin < power.size(); ++bin)
        {
            const double frequency = bin * rate / frame;

            if (frequency >= low && frequency < high)
                sum += power[bin];
        }

        levels.push_back (10.0 * std::log10 (sum));
    }

    return levels;
}

// The largest difference between two sets of band levels, over the bands of the first that
// lie within range dB of its loudest band.
inline double largestBandDifference (const std::vector<double>& a, const std::vector<double>& b, double range)
{
    const double loudest = *std::max_element (a.begin(), a.end());
    double largest = 0.0;

    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] > loudest - range)
            largest = std::max (largest, std::abs (a[i] - b[i]));

    return largest;
}
