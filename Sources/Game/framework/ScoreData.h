#pragma once

/// The score of one clear: 1000 for each star, and 1 for each tenth of a second that is left of the
/// planet's time budget.
struct ScoreData {
    static constexpr int POINTS_PER_STAR = 1000;

    ScoreData() = default;
    /// `stars` is a `StarRecord`; one that stands for no clear scores nothing.
    ScoreData(int stars, int planet, long long ms);

    int total = 0;
    int timeScore = 0;
    int starScore = 0;
};
