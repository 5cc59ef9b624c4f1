#pragma once

#include <QByteArray>

class TVKTConf;

// The configuration image and the network block exchanged with the recorder. The image has grown
// with the firmware: every version appends bytes and never moves an earlier one, so a layout is
// just the frame length of a version (the fields up to its last position), plus whether the
// version may be written.
class TConfImage final
{
public:
    TConfImage() = delete;

    struct TLayout
    {
        int FrameLength = 0; // whole frame: 3 header bytes, payload, checksum
        bool Writable = false;
    };

    static constexpr int NetworkReplyLength = 61;
    static constexpr int NetworkWriteLength = 62;

    // The layout of a firmware version; FrameLength 0 when the version has none.
    static TLayout Layout(int versionNumber);
    static bool CanDecode(int versionNumber) { return Layout(versionNumber).FrameLength > 0; }
    static bool CanWrite(int versionNumber) { return Layout(versionNumber).Writable; }

    // Takes a configuration reply into the record, field by field, as far as both the version's
    // layout and the reply reach. False, with nothing changed, when the version has no layout.
    static bool DecodeConfiguration(const QByteArray &frame, int versionNumber, TVKTConf &conf);
    // The write frame of the version's layout. False and an empty frame when the version has no
    // write layout: no frame of another layout is ever built in its place.
    static bool BuildConfigurationWrite(const TVKTConf &conf, int versionNumber, QByteArray &frame);

    // Only a reply of exactly 61 bytes is taken; false otherwise, with nothing changed.
    static bool DecodeNetwork(const QByteArray &frame, TVKTConf &conf);
    static QByteArray BuildNetworkWrite(const TVKTConf &conf);
};
