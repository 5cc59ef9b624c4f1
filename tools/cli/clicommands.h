#pragma once

struct TCliOptions;

// Each command returns the process exit status and has reported any failure on stderr.
namespace CliCommands {
int Read(const TCliOptions &options);
int SaveConfig(const TCliOptions &options);
int LoadConfig(const TCliOptions &options);
int Set(const TCliOptions &options);
int SetClock(const TCliOptions &options);
int Download(const TCliOptions &options);
int Decode(const TCliOptions &options);
} // namespace CliCommands
