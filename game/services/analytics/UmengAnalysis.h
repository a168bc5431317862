#pragma once

#include <string_view>

/// Reports to the usage analytics service. Does nothing on a desktop.
namespace UmengAnalysis {

void Initialize(std::string_view appKey, std::string_view channel);
void Event(std::string_view eventId);
void Event(std::string_view eventId, std::string_view label);
void StartLevel(int level);
void FailLevel(int level);
void FinishLevel(int level);
void SetUserMaxLevel(int level);
void Buy(std::string_view item, int amount, double price);

// Not used yet.
void Pay(double cash, int source, double coin);

}  // namespace UmengAnalysis
