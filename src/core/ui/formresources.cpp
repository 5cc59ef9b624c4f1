#include "formresources.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace {

// The ids of the table; the //% comments carry the English texts for lupdate.
const char *const kKeys[] = {
    //% "Enter category name!"
    QT_TRID_NOOP("strtxtAddProjCategory_001"),
    //% "Enter pathname for storing projects!"
    QT_TRID_NOOP("strtxtAddProjCategory_002"),
    //% "Enter condition name!"
    QT_TRID_NOOP("strtxtAddProjCategory_003"),
    //% "Select category!"
    QT_TRID_NOOP("strtxtAddProject_000"),
    //% "Select folder to save projects. "
    QT_TRID_NOOP("strtxtFormAddProjectCategory"),
    //% "Project file with %1 path cannot be found."
    QT_TRID_NOOP("strtxtManaggerProjects_000"),
    //% "Select (%1) file folder with data recorded from VKT"
    QT_TRID_NOOP("strtxtFormProjects_001"),
    //% "No %1 files found in the specified folder!"
    QT_TRID_NOOP("strtxtFormProjects_002"),
    //% "Ok"
    QT_TRID_NOOP("strtxtFormProjects_003"),
    //% "Select data frame excerpt to assign a new condition."
    QT_TRID_NOOP("strtxtFormProjects_004"),
    //% "No conditions found! Assign condition to save project. "
    QT_TRID_NOOP("strtxtFormProjects_005"),
    //% "Creating new project requires data from VKT recorder. If such data is available to read you can continue. Do you want to continue?"
    QT_TRID_NOOP("strtxtFormProjects_006"),
    //% "No condition selected!"
    QT_TRID_NOOP("strtxtFormProjects_007"),
    //% "Data frame change deletes all created conditions. Do you want to continue?"
    QT_TRID_NOOP("strtxtFormProjects_008"),
    //% "Number of frames: %1"
    QT_TRID_NOOP("strtxtFormProjects_009"),
    //% "Active data frame: %1"
    QT_TRID_NOOP("strtxtFormProjects_010"),
    //% " Project has been modified. Do you want to save it?"
    QT_TRID_NOOP("strtxtFormProjects_011"),
    //% "No project selected! By a single click mark project from the list above or double click on a given project."
    QT_TRID_NOOP("strtxtFormMainVKT_001"),
    //% "Project \"%1\" already exists in the system."
    QT_TRID_NOOP("strtxtFormMainVKT_002"),
    //% "Project's  catalog is not assigned to any category. Select category and assign the project."
    QT_TRID_NOOP("strtxtFormMainVKT_003"),
    //% "No project found to read data. Do you want to create a new project or import the existing one?"
    QT_TRID_NOOP("strtxtFormMainVKT_004"),
    //% "To enable online support download TeamViewer app - Quick Support. Do you want to download TeamViewer?"
    QT_TRID_NOOP("strtxtFormMainVKT_005"),
    //% "No project selected! By a single click mark project from the list above. "
    QT_TRID_NOOP("strtxtFormMainVKT_006"),
    //% "Select category for imported projects"
    QT_TRID_NOOP("strtxtFormMainVKT_007"),
    //% "Select a destination folder"
    QT_TRID_NOOP("strtxtFormMainVKT_008"),
    //% "Export was selected for a given category.  All projects assign to this category will be exported. Do you want to continue?"
    QT_TRID_NOOP("strtxtFormMainVKT_009"),
    //% "No category selected! From the list below select the category you want to delete."
    QT_TRID_NOOP("strtxtFormMainVKT_010"),
    //% "No category selected! From the list below select the category you want to delete."
    QT_TRID_NOOP("strtxtFormMainVKT_011"),
    //% "Deleting \"%1\" category will cause permanent removal of all projets assigned to this category and there will be no further option to recover them back. Do you want to continue?"
    QT_TRID_NOOP("strtxtFormMainVKT_012"),
    //% "No project selected! From the list below select the project you want to delete."
    QT_TRID_NOOP("strtxtFormMainVKT_013"),
    //% "Performing this action will cause permanent removal of \"%1\" project and there will be no further option to recover it back. Do you want to continue?"
    QT_TRID_NOOP("strtxtFormMainVKT_014"),
    //% "Before deleting, program has to first close all open windows. Do you want to continue?"
    QT_TRID_NOOP("strtxtFormMainVKT_015"),
    //% "Number of records "
    QT_TRID_NOOP("strtxtData_001"),
    //% "Invalid number "
    QT_TRID_NOOP("strtxtData_002"),
    //% "An error occurred while downloading the data! "
    QT_TRID_NOOP("strtxtData_003"),
    //% "File"
    QT_TRID_NOOP("strtxtFormData_001"),
    //% "Id"
    QT_TRID_NOOP("strtxtFormData_002"),
    //% "Date"
    QT_TRID_NOOP("strtxtFormData_003"),
    //% "Time"
    QT_TRID_NOOP("strtxtFormData_004"),
    //% "Data [HEX]"
    QT_TRID_NOOP("strtxtFormData_005"),
    //% "Saving data..."
    QT_TRID_NOOP("strtxtFormInfo_001"),
    //% "Reading data..."
    QT_TRID_NOOP("strtxtFormInfo_002"),
    //% "Invalid address in the field \"%1\"!"
    QT_TRID_NOOP("strtxtFormInfo_003"),
    //% "Error..."
    QT_TRID_NOOP("strtxtFormAppMesssages_001"),
    //% "Information..."
    QT_TRID_NOOP("strtxtFormAppMesssages_002"),
    //% "Question..."
    QT_TRID_NOOP("strtxtFormAppMesssages_003"),
    //% "Warning..."
    QT_TRID_NOOP("strtxtFormAppMesssages_004"),
    //% "\"%1\" parameter contains non numeric data values  - they were ommitted in chart. "
    QT_TRID_NOOP("strtxtFormChart_001"),
    //% "Lost connection with device"
    QT_TRID_NOOP("strtxtFormDeviceConfig_001"),
    //% "No serial ports found!"
    QT_TRID_NOOP("strtxtFormDeviceConfig_002"),
    //% "Recovering default settings will cause permanent removal of current configuration. Do you want to continue?"
    QT_TRID_NOOP("strtxtFormDeviceConfig_003"),
    //% "0 = unlimited time"
    QT_TRID_NOOP("strtxtFrameConfig_001"),
    //% "Largest number of bytes in one data frame; when it is reached, the frame ends."
    QT_TRID_NOOP("strtxtFrameConfig_002"),
    //% "Time without a new byte after which the data frame ends."
    QT_TRID_NOOP("strtxtFrameConfig_003"),
    //% "First byte that ends a data frame [HEX]."
    QT_TRID_NOOP("strtxtFrameConfig_004"),
    //% "If [00] appears device will skip condition."
    QT_TRID_NOOP("strtxtFrameConfig_005"),
    //% "Second byte that ends a data frame [HEX]; used only when the first one is set."
    QT_TRID_NOOP("strtxtFrameConfig_006"),
    //% "When a data file reaches this size, the recorder starts a new file."
    QT_TRID_NOOP("strtxtFrameConfig_007"),
    //% "How often the LED blinks to show that the recorder works properly."
    QT_TRID_NOOP("strtxtFrameConfig_008"),
    //% "How long the LED lights after a data frame has been received."
    QT_TRID_NOOP("strtxtFrameConfig_009"),
    //% "Continuous recording stores every received frame; recording on request stores frames only after a request."
    QT_TRID_NOOP("strtxtFrameConfig_010"),
    //% "Data frame is too large to be sent!"
    QT_TRID_NOOP("strtxtFrameConfig_013"),
    //% "Interval at which the request frame is sent to the scale."
    QT_TRID_NOOP("strtxtFrameConfig_014"),
    //% "Pause between two copies of the data to a USB key."
    QT_TRID_NOOP("strtxtFrameConfig_015"),
    //% "Bytes sent to the scale as a request, in HEX separated by commas (e.g. 53,0D,0A)."
    QT_TRID_NOOP("strtxtFrameConfig_016"),
    //% "How long the LED lights after data has been saved."
    QT_TRID_NOOP("strtxtFrameConfig_017"),
    //% "Communication port (RS 232 ) settings to record data"
    QT_TRID_NOOP("strtxtManagerDevSettings_000"),
    //% "Baud rate"
    QT_TRID_NOOP("strtxtManagerDevSettings_001"),
    //% "Stop bits"
    QT_TRID_NOOP("strtxtManagerDevSettings_002"),
    //% "Data frame end conditions"
    QT_TRID_NOOP("strtxtManagerDevSettings_003"),
    //% "Maxiumum amount of data"
    QT_TRID_NOOP("strtxtManagerDevSettings_004"),
    //% "Time out"
    QT_TRID_NOOP("strtxtManagerDevSettings_005"),
    //% "End of data frame symbol - first (L)"
    QT_TRID_NOOP("strtxtManagerDevSettings_006"),
    //% "End of data frame symbol - second (H)"
    QT_TRID_NOOP("strtxtManagerDevSettings_007"),
    //% "Saving data..."
    QT_TRID_NOOP("strtxtManagerDevSettings_008"),
    //% "Maximum file size"
    QT_TRID_NOOP("strtxtManagerDevSettings_009"),
    //% "Memory data"
    QT_TRID_NOOP("strtxtManagerDevSettings_010"),
    //% "File number"
    QT_TRID_NOOP("strtxtManagerDevSettings_011"),
    //% "LED diode parameters"
    QT_TRID_NOOP("strtxtManagerDevSettings_012"),
    //% "Data reception"
    QT_TRID_NOOP("strtxtManagerDevSettings_013"),
    //% "Proper functioning"
    QT_TRID_NOOP("strtxtManagerDevSettings_014"),
    //% "Working mode"
    QT_TRID_NOOP("strtxtManagerDevSettings_015"),
    //% "Working modes"
    QT_TRID_NOOP("strtxtManagerDevSettings_016"),
    //% "VKT - information"
    QT_TRID_NOOP("strtxtManagerDevSettings_017"),
    //% "Program ID"
    QT_TRID_NOOP("strtxtManagerDevSettings_018"),
    //% "Program info"
    QT_TRID_NOOP("strtxtManagerDevSettings_019"),
    //% "Program - firmware"
    QT_TRID_NOOP("strtxtManagerDevSettings_020"),
    //% "Bootloader ID"
    QT_TRID_NOOP("strtxtManagerDevSettings_021"),
    //% "Bootloader Info"
    QT_TRID_NOOP("strtxtManagerDevSettings_022"),
    //% "Bootloader - firmware"
    QT_TRID_NOOP("strtxtManagerDevSettings_023"),
    //% "Producer serial number"
    QT_TRID_NOOP("strtxtManagerDevSettings_024"),
    //% "Outputs control"
    QT_TRID_NOOP("strtxtManagerDevSettings_025"),
    //% "Activating output no. 1"
    QT_TRID_NOOP("strtxtManagerDevSettings_026"),
    //% "Deactivating output no. 1"
    QT_TRID_NOOP("strtxtManagerDevSettings_027"),
    //% "Running time of outout no. 1"
    QT_TRID_NOOP("strtxtManagerDevSettings_028"),
    //% "Activating output no. 2"
    QT_TRID_NOOP("strtxtManagerDevSettings_029"),
    //% "Dectivating output no. 2"
    QT_TRID_NOOP("strtxtManagerDevSettings_030"),
    //% "Running time of outout no. 2"
    QT_TRID_NOOP("strtxtManagerDevSettings_031"),
    //% "Actions activating input no. 1"
    QT_TRID_NOOP("strtxtManagerDevSettings_032"),
    //% "Actions deactivating input no. 1"
    QT_TRID_NOOP("strtxtManagerDevSettings_033"),
    //% "Actions activating input no. 2"
    QT_TRID_NOOP("strtxtManagerDevSettings_034"),
    //% "Actions deactivating input no. 2"
    QT_TRID_NOOP("strtxtManagerDevSettings_035"),
    //% "Configuring OUT1 output"
    QT_TRID_NOOP("strtxtManagerDevSettings_036"),
    //% "Configuring OUT2 output"
    QT_TRID_NOOP("strtxtManagerDevSettings_037"),
    //% "Additinal"
    QT_TRID_NOOP("strtxtManagerDevSettings_038"),
    //% "Break in recording"
    QT_TRID_NOOP("strtxtManagerDevSettings_039"),
    //% "Recording with time interval"
    QT_TRID_NOOP("strtxtManagerDevSettings_040"),
    //% "Request to be send"
    QT_TRID_NOOP("strtxtManagerDevSettings_041"),
    //% "Time interval"
    QT_TRID_NOOP("strtxtManagerDevSettings_042"),
    //% "Data frame with request [HEX]"
    QT_TRID_NOOP("strtxtManagerDevSettings_043"),
    //% "0: scanf"
    QT_TRID_NOOP("strtxtManagerDevSettings_044"),
    //% "Received data frames (RAW)"
    QT_TRID_NOOP("strtxtManagerDevSettings_045"),
    //% "Displaying scale reading "
    QT_TRID_NOOP("strtxtManagerDevSettings_046"),
    //% "Recording vehicle crossing a scale"
    QT_TRID_NOOP("strtxtManagerDevSettings_047"),
    //% "Recording the crossing"
    QT_TRID_NOOP("strtxtManagerDevSettings_048"),
    //% "Data frame condition - data frame beginning "
    QT_TRID_NOOP("strtxtManagerDevSettings_049"),
    //% "Data frame condition - data frame end"
    QT_TRID_NOOP("strtxtManagerDevSettings_050"),
    //% "Decoding method"
    QT_TRID_NOOP("strtxtManagerDevSettings_051"),
    //% "Decoding format"
    QT_TRID_NOOP("strtxtManagerDevSettings_052"),
    //% "Weight value multiplier"
    QT_TRID_NOOP("strtxtManagerDevSettings_053"),
    //% "Save to a file - item type"
    QT_TRID_NOOP("strtxtManagerDevSettings_054"),
    //% "Save to a file - further options"
    QT_TRID_NOOP("strtxtManagerDevSettings_055"),
    //% "Minimum reading "
    QT_TRID_NOOP("strtxtManagerDevSettings_056"),
    //% "Stability - time"
    QT_TRID_NOOP("strtxtManagerDevSettings_057"),
    //% "Stability - number of frames"
    QT_TRID_NOOP("strtxtManagerDevSettings_058"),
    //% "Alarm"
    QT_TRID_NOOP("strtxtManagerDevSettings_059"),
    //% "Activating while reading "
    QT_TRID_NOOP("strtxtManagerDevSettings_060"),
    //% "Deactivation when going below/descend"
    QT_TRID_NOOP("strtxtManagerDevSettings_061"),
    //% "Minimum frame capacity"
    QT_TRID_NOOP("strtxtManagerDevSettings_062"),
    //% "Bytes to be deleted from the beginning of a data frame"
    QT_TRID_NOOP("strtxtManagerDevSettings_063"),
    //% "Bytes to be deleted from the end of a data frame"
    QT_TRID_NOOP("strtxtManagerDevSettings_064"),
    //% "Data save"
    QT_TRID_NOOP("strtxtManagerDevSettings_065"),
    //% "Min mass between stable"
    QT_TRID_NOOP("strtxtManagerDevSettings_067"),
    //% "Additional COM Port"
    QT_TRID_NOOP("strtxtManagerDevSettings_068"),
    //% "Ethernet"
    QT_TRID_NOOP("strtxtManagerDevSettings_069"),
    //% "IP address"
    QT_TRID_NOOP("strtxtManagerDevSettings_070"),
    //% "Mask"
    QT_TRID_NOOP("strtxtManagerDevSettings_071"),
    //% "Gate "
    QT_TRID_NOOP("strtxtManagerDevSettings_072"),
    //% "TCP Port "
    QT_TRID_NOOP("strtxtManagerDevSettings_073"),
    //% "Lack of action"
    QT_TRID_NOOP("strtxtVKTConfig_000"),
    //% "Reception of data frame"
    QT_TRID_NOOP("strtxtVKTConfig_001"),
    //% "Reception of bite"
    QT_TRID_NOOP("strtxtVKTConfig_002"),
    //% "Recording data on SD card - start"
    QT_TRID_NOOP("strtxtVKTConfig_003"),
    //% "Recording data on SD card - stop"
    QT_TRID_NOOP("strtxtVKTConfig_004"),
    //% "Transfering data to USB key - start"
    QT_TRID_NOOP("strtxtVKTConfig_005"),
    //% "Transfering data to USB key - stop"
    QT_TRID_NOOP("strtxtVKTConfig_006"),
    //% "Setting data frame reception symbol when pressing the button"
    QT_TRID_NOOP("strtxtVKTConfig_007"),
    //% "Setting the symbol - new data frame ready to be ransfered to USB"
    QT_TRID_NOOP("strtxtVKTConfig_008"),
    //% "Deleting the symbol - new data frame ready to be transfered to USB"
    QT_TRID_NOOP("strtxtVKTConfig_009"),
    //% "1st working mode - continuous recording "
    QT_TRID_NOOP("strtxtVKTConfig_010"),
    //% "2nd working mode - recording on request/demand"
    QT_TRID_NOOP("strtxtVKTConfig_011"),
    //% "Lack of options"
    QT_TRID_NOOP("strtxtVKTConfig_012"),
    //% "Save all decoded data frames"
    QT_TRID_NOOP("strtxtVKTConfig_013"),
    //% "Always anotate RAW data "
    QT_TRID_NOOP("strtxtVKTConfig_014"),
    //% "Save RAW if decoding has failed"
    QT_TRID_NOOP("strtxtVKTConfig_015"),
    //% "Do not interrupt work/action when alarm is on "
    QT_TRID_NOOP("strtxtVKTConfig_016"),
    //% "False"
    QT_TRID_NOOP("strtxtVKTConfig_017"),
    //% "True"
    QT_TRID_NOOP("strtxtVKTConfig_018"),
    //% "Recording the crossing: receiving proper scale reading"
    QT_TRID_NOOP("strtxtVKTConfig_019"),
    //% "Recording the crossing: marking reading as stable "
    QT_TRID_NOOP("strtxtVKTConfig_020"),
    //% "Recording the crossing: exceedig the minimum value"
    QT_TRID_NOOP("strtxtVKTConfig_021"),
    //% "Recording the crossing: going below the minimum value"
    QT_TRID_NOOP("strtxtVKTConfig_022"),
    //% "Recoridng the crossing: activating the alarm"
    QT_TRID_NOOP("strtxtVKTConfig_023"),
    //% "Recording the crossing: deactivating the alarm "
    QT_TRID_NOOP("strtxtVKTConfig_024"),
    //% "Save first stable mass"
    QT_TRID_NOOP("strtxtVKTConfig_025"),
    //% "Save all stable mass"
    QT_TRID_NOOP("strtxtVKTConfig_026"),
    //% "Inactive"
    QT_TRID_NOOP("strtxtVKTConfig_027"),
    //% "Active"
    QT_TRID_NOOP("strtxtVKTConfig_028"),
};

QHash<QString, QString> &variables()
{
    static QHash<QString, QString> v;
    return v;
}

TFormResources *&current()
{
    static TFormResources *c = nullptr;
    return c;
}

} // namespace

TFormResources::TFormResources(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FormResources"));
    current() = this;
    FEnglish = new QTranslator(this);
    (void)FEnglish->load(QStringLiteral(":/i18n/vkt_en.qm"));
    QTranslator polish;
    if (polish.load(QStringLiteral(":/i18n/vkt_pl.qm")))
        Fill(&polish);
    else
        Fill(FEnglish);
}

TFormResources::~TFormResources()
{
    if (current() == this) {
        current() = nullptr;
        variables().clear();
    }
}

void TFormResources::UpdateStrings()
{
    Fill(nullptr);
}

void TFormResources::Fill(const QTranslator *source)
{
    QHash<QString, QString> &v = variables();
    for (const char *key : kKeys) {
        // qtTrId answers the id itself when no installed translator knows it.
        QString text = source ? source->translate(nullptr, key) : qtTrId(key);
        if ((text.isEmpty() || text == QLatin1String(key)) && FEnglish)
            text = FEnglish->translate(nullptr, key);
        v.insert(QString::fromLatin1(key), text);
    }
}

QString TFormResources::Text(const char *key)
{
    return variables().value(QString::fromLatin1(key));
}

QString TFormResources::Text(const QString &key)
{
    return variables().value(key);
}

QStringList TFormResources::Keys()
{
    QStringList keys;
    keys.reserve(int(std::size(kKeys)));
    for (const char *key : kKeys)
        keys << QString::fromLatin1(key);
    return keys;
}

TFormResources *TFormResources::Current()
{
    return current();
}
