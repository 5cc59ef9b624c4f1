#pragma once

#include "itemgetdata.h"
#include "linksession.h"

#include <QByteArray>
#include <QHash>

#include <limits>
#include <optional>

class TItemVKKT;

// The connection to the recorder's device B port, over which recorded records are downloaded one
// request at a time.
class TVktDevBTrans final : public TLinkSession
{
    Q_OBJECT
public:
    enum TRecordKind {
        KindRecord = 1,
        KindFinished = 2,
        KindTimeout = 3,
        // A reply that cannot be a record (frame past its end, impossible date): the download ends.
        KindBadReply = 4,
    };
    Q_ENUM(TRecordKind)
    static constexpr int SendIntervalMs = 300;
    static constexpr int ReplyIntervalMs = 3000;
    static constexpr int ReconnectIntervalMs = 10000;

    explicit TVktDevBTrans(QObject *parent = nullptr);
    ~TVktDevBTrans() override;
    Q_DISABLE_COPY_MOVE(TVktDevBTrans)

    void Disconnect();
    void StartDownload(const TItemGetData &request);
    // Asks at once for the record at index, in place of any request still waiting: a download
    // that resumes after a reply time-out goes on from where it was.
    void RequestRecord(qint32 index);

    qint32 LastRecordIndex() const { return FLastRecordIndex; }
    qint32 RecordCount() const { return FRecordCount; }
    const TItemGetData &Request() const { return FRequest; }

signals:
    void StateNotify(TVktDevBTrans *link);
    // The record lives only while the signal is delivered: receivers copy what they keep.
    void RecordNotify(TVktDevBTrans::TRecordKind kind, const TItemVKKT *record);

protected:
    TSettings Settings() const override;
    void FrameReceived(TFrameStatus status) override;
    void ReplyTimedOut() override;
    void TransportOpened() override;
    void TransportClosed() override;
    void TransportFailed() override;

private:
    void Queue(const QByteArray &frame);
    void Request(const QByteArray &frame);
    void AskIndex(qint32 index);
    void HandleReply(const QByteArray &reply);

    qint32 FLastRecordIndex = 1;
    qint32 FRecordCount = 0;
    TItemGetData FRequest;
    // The index the waiting request asks for; none for the newest record or a time.
    std::optional<qint32> FAskedIndex;
    // A request sent again after its time-out may still be answered each time it was sent. The
    // answers still owed, by the index of their record, so that none is taken for the
    // recorder's end of data; FFirstOwed while the record of a repeated first request (the
    // newest record or the one at a time) is not known yet.
    QHash<qint32, int> FOwed;
    int FFirstOwed = 0;
    // The download walks from record to record, so what it has delivered is one range of
    // indexes (empty while low > high); nothing in it is delivered again.
    qint32 FDeliveredLow = std::numeric_limits<qint32>::max();
    qint32 FDeliveredHigh = std::numeric_limits<qint32>::min();
};
