#include "sender/TCWSender.h"

#include "audio/WindowMessage.h"
#include "sender/CWCharacterTable.h"
#include "sender/CWMorseCode.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

namespace {

constexpr int ToneLevels[] = {0, 117, 234, 468, 937, 1875, 3750, 7500, 10000, 20000};

}  // namespace

void TCWSender::Report(const QString& caption, const QString& text, bool errorIcon,
                       bool applicationOwned) const
{
    if (services_.messageBox)
        services_.messageBox(caption, text, errorIcon, applicationOwned);
}

// "Information" boxes owned by the application, as for the prepare and
// unprepare failures.
void TCWSender::ReportInformation(const QString& text) const
{
    Report(tr("Information"), text, false, true);
}

TCWSender::TCWSender(Services services, QObject* owner)
    : QObject(owner), services_(std::move(services))
{
}

TCWSender::~TCWSender()
{
    // No buffer or notification may refer to this object afterwards.
    if (connected_)
        Close();
}

bool TCWSender::HasMorseSentHandler() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&TCWSender::MorseSent);
    return isSignalConnected(signal);
}

int TCWSender::IndexOf(const WaveOut::Header* header) const
{
    for (int i = 0; i < HeaderCount; ++i) {
        if (&headers_[size_t(i)] == header)
            return i;
    }
    return -1;
}

void TCWSender::SetCodeString(const QString& text)
{
    emit OnStart(this);
    if (!connected_) {
        Open();
        text_ = text;
        charIndex_ = 0;
        SendCharacter();
        SendCharacter();
    } else {
        // The two buffers in flight play out first.
        text_ = text.isEmpty() ? QStringLiteral(" ") : text;
        charIndex_ = 0;
        // Opened without a text (SetConnected, Open): nothing is in flight
        // to carry the text, so start it here.
        if (std::all_of(headers_.begin(), headers_.end(),
                        [](const WaveOut::Header& h) { return h.user == HeaderFree; })) {
            SendCharacter();
            SendCharacter();
        }
    }
}

void TCWSender::ResetCodeString(const QString& text)
{
    if (text_.isEmpty())
        SetCodeString(text);
    else
        text_ = text;  // goes on at the same position
}

void TCWSender::SetConnected(bool on)
{
    if (on == connected_)
        return;
    if (on)
        Open();
    else
        Close();
}

void TCWSender::SetSpeed(int wpm)
{
    speed_ = wpm;
    TellShortestBuffer();
}

// A row of one element is the shortest that sounds: four dots. The device
// keeps it for its next opening too.
void TCWSender::TellShortestBuffer()
{
    if (senderDevice_)
        senderDevice_->setShortestBuffer(std::uint32_t(4 * CWMorseCode::DotLengthFor(speed_)));
}

void TCWSender::SetSigStrength(SigStrength level)
{
    if (level <= S9)
        toneLevel_ = ToneLevels[level];
    amplitude_ = level;
    if (level == S0)
        SilenceOutput();
}

void TCWSender::SetNoiseLevel(int level)
{
    noise_ = qBound(0, level, 9);
}

WaveOut::Header* TCWSender::FindEmptyBuffer()
{
    for (auto& header : headers_) {
        if (header.data && header.user == HeaderFree) {
            header.user = HeaderQueued;
            return &header;
        }
    }
    return nullptr;
}

void TCWSender::SilenceOutput()
{
    for (auto& header : headers_) {
        if (header.data && header.user != HeaderFree)
            std::memset(header.data, 0, header.bufferLength);
    }
}

void TCWSender::SendCharacter()
{
    int flags = 0;
    if (chirp_)
        flags |= CWMorseCode::ChirpFlag;
    if (buzz_)
        flags |= CWMorseCode::BuzzFlag;
    if (staccato_)
        flags |= CWMorseCode::StaccatoFlag;

    if (!connected_)
        return;
    WaveOut::Header* header = FindEmptyBuffer();
    if (!header)
        return;

    int row = CWEndRow;
    if (!text_.isEmpty()) {
        ++charIndex_;
        if (charIndex_ > text_.size()) {
            // Without a handler the text stays and the end row repeats.
            if (HasMorseSentHandler()) {
                header->user = HeaderEndOfText;
                text_.clear();
            }
        } else {
            row = CWRowForCharacter(text_.at(charIndex_ - 1));
        }
    }

    // A block that could not be allocated renders nothing and is queued empty.
    const std::span<std::int16_t> block(reinterpret_cast<std::int16_t*>(header->data),
                                        header->data ? BlockBytes / sizeof(std::int16_t) : 0);
    const CWMorseCode rendered(CWCharacterTable()[size_t(row)], speed_, flags, qrmTonePitch_,
                               qrmToneAmplitude_, block, noise_, toneLevel_, pitch_);
    header->bufferLength = std::uint32_t(rendered.ByteLength());

    WaveOut::Device* device = senderDevice_.get();
    const WaveOut::Result prepared =
        device ? device->prepare(header) : WaveOut::Result::failure(QString());
    if (!prepared)
        ReportInformation(tr("waveOutPrepareHeader Failed"));
    const WaveOut::Result written =
        device ? device->write(header)
               : WaveOut::Result::failure(tr("No wave output device is open."));
    if (written)
        inDevice_[size_t(IndexOf(header))] = true;
    else
        Report(QStringLiteral("waveOutWrite"), written.message, false, false);
}

void TCWSender::DoCallback(const WindowMessageEvent& message)
{
    if (!connected_ || message.message != MM_WOM_DONE)
        return;
    auto* header = reinterpret_cast<WaveOut::Header*>(message.lParam);
    if (header) {
        const int index = IndexOf(header);
        if (index < 0)
            return;  // not one of ours
        if (senderDevice_ && !senderDevice_->unprepare(header))
            ReportInformation(tr("waveOutUnprepareHeader Failed"));
        inDevice_[size_t(index)] = false;
        if (dropOnReturn_[size_t(index)]) {
            // Handed back by a Stop: Stop has queued its own two pauses.
            dropOnReturn_[size_t(index)] = false;
            header->user = HeaderFree;
            return;
        }
        if (header->user == HeaderEndOfText && HasMorseSentHandler()) {
            const auto openSerial = openSerial_;
            const auto stopSerial = stopSerial_;
            emit MorseSent(this);
            // The handler closed or reopened the sender: the header is no
            // longer this notification's to free.
            if (!connected_ || openSerial != openSerial_)
                return;
            header->user = HeaderFree;
            if (stopSerial != stopSerial_)
                return;  // the handler stopped it; Stop queued the pauses
        }
        header->user = HeaderFree;
    }
    SendCharacter();
}

void TCWSender::DeviceCallback(WaveOut::Device* device, int message, void* instance,
                               std::uintptr_t param1, std::uintptr_t param2)
{
    // Device thread: hand the notification to the sender's own thread, in order.
    if (message != MM_WOM_DONE)
        return;
    QCoreApplication::postEvent(static_cast<TCWSender*>(instance),
                                new WindowMessageEvent(MM_WOM_DONE, 0, param1));
}

bool TCWSender::event(QEvent* event)
{
    if (WindowMessageEvent::isWindowMessage(event)) {
        if (auto* message = dynamic_cast<WindowMessageEvent*>(event))
            DoCallback(*message);
        return true;
    }
    return QObject::event(event);
}

void TCWSender::Open()
{
    if (connected_)
        return;
    ++openSerial_;
    if (!senderDevice_ && services_.deviceFactory)
        senderDevice_ = services_.deviceFactory();
    TellShortestBuffer();

    WaveOut::Result opened = WaveOut::Result::failure(tr("No wave output device."));
    if (senderDevice_) {
        opened = useCallbacks_ ? senderDevice_->openCallback(&TCWSender::DeviceCallback, this)
                               : senderDevice_->openWindow(this);
    }
    if (!opened)
        Report(QStringLiteral("waveOutOpen"), opened.message, false, false);

    for (int i = 0; i < HeaderCount; ++i) {
        headers_[size_t(i)] = WaveOut::Header{};
        inDevice_[size_t(i)] = false;
        dropOnReturn_[size_t(i)] = false;
        blocks_[size_t(i)].reset(new (std::nothrow) char[BlockBytes]);
        if (blocks_[size_t(i)])
            headers_[size_t(i)].data = blocks_[size_t(i)].get();
        else
            Report(tr("System Error"), tr("Cannot Allocate Sound Buffer"),
                   true, false);
    }
    connected_ = true;
}

void TCWSender::ReleaseBlocks()
{
    for (int i = 0; i < HeaderCount; ++i) {
        headers_[size_t(i)] = WaveOut::Header{};
        inDevice_[size_t(i)] = false;
        dropOnReturn_[size_t(i)] = false;
        blocks_[size_t(i)].reset();
    }
}

void TCWSender::Close()
{
    if (!connected_)
        return;
    connected_ = false;
    if (senderDevice_) {
        senderDevice_->reset();
        senderDevice_->close();
    }
    // Buffers handed back by the reset must not reach a later opening.
    QCoreApplication::removePostedEvents(this, WindowMessageEvent::typeFor(MM_WOM_DONE));
    ReleaseBlocks();
    // Raised last, so that a handler may open the sender again.
    emit OnStop(this);
}

void TCWSender::Stop()
{
    if (text_.isEmpty())
        return;
    text_.clear();
    const bool wasConnected = connected_;
    connected_ = false;
    if (senderDevice_)
        senderDevice_->reset();
    // Whatever the device held comes back marked free and queues nothing.
    for (int i = 0; i < HeaderCount; ++i) {
        if (inDevice_[size_t(i)])
            dropOnReturn_[size_t(i)] = true;
    }
    ++stopSerial_;
    connected_ = wasConnected;
    const auto openSerial = openSerial_;
    const auto stopSerial = stopSerial_;
    emit OnStop(this);
    if (openSerial != openSerial_ || stopSerial != stopSerial_)
        return;
    SendCharacter();
    SendCharacter();
}
