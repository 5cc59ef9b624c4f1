<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="strtxtAddProjCategory_001">
        <source>Enter category name!</source>
        <translation>Enter category name!</translation>
    </message>
    <message id="strtxtAddProjCategory_002">
        <source>Enter pathname for storing projects!</source>
        <translation>Enter pathname for storing projects!</translation>
    </message>
    <message id="strtxtAddProjCategory_003">
        <source>Enter condition name!</source>
        <translation>Enter condition name!</translation>
    </message>
    <message id="strtxtAddProject_000">
        <source>Select category!</source>
        <translation>Select category!</translation>
    </message>
    <message id="strtxtFormAddProjectCategory">
        <source>Select folder to save projects. </source>
        <translation>Select folder to save projects. </translation>
    </message>
    <message id="strtxtManaggerProjects_000">
        <source>Project file with %1 path cannot be found.</source>
        <translation>Project file with %1 path cannot be found.</translation>
    </message>
    <message id="strtxtFormProjects_001">
        <source>Select (%1) file folder with data recorded from VKT</source>
        <translation>Select (%1) file folder with data recorded from VKT</translation>
    </message>
    <message id="strtxtFormProjects_002">
        <source>No %1 files found in the specified folder!</source>
        <translation>No %1 files found in the specified folder!</translation>
    </message>
    <message id="strtxtFormProjects_003">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="strtxtFormProjects_004">
        <source>Select data frame excerpt to assign a new condition.</source>
        <translation>Select data frame excerpt to assign a new condition.</translation>
    </message>
    <message id="strtxtFormProjects_005">
        <source>No conditions found! Assign condition to save project. </source>
        <translation>No conditions found! Assign condition to save project. </translation>
    </message>
    <message id="strtxtFormProjects_006">
        <source>Creating new project requires data from VKT recorder. If such data is available to read you can continue. Do you want to continue?</source>
        <translation>Creating new project requires data from VKT recorder. If such data is available to read you can continue. Do you want to continue?</translation>
    </message>
    <message id="strtxtFormProjects_007">
        <source>No condition selected!</source>
        <translation>No condition selected!</translation>
    </message>
    <message id="strtxtFormProjects_008">
        <source>Data frame change deletes all created conditions. Do you want to continue?</source>
        <translation>Data frame change deletes all created conditions. Do you want to continue?</translation>
    </message>
    <message id="strtxtFormProjects_009">
        <source>Number of frames: %1</source>
        <translation>Number of frames: %1</translation>
    </message>
    <message id="strtxtFormProjects_010">
        <source>Active data frame: %1</source>
        <translation>Active data frame: %1</translation>
    </message>
    <message id="strtxtFormProjects_011">
        <source> Project has been modified. Do you want to save it?</source>
        <translation> Project has been modified. Do you want to save it?</translation>
    </message>
    <message id="strtxtFormMainVKT_001">
        <source>No project selected! By a single click mark project from the list above or double click on a given project.</source>
        <translation>No project selected! By a single click mark project from the list above or double click on a given project.</translation>
    </message>
    <message id="strtxtFormMainVKT_002">
        <source>Project &quot;%1&quot; already exists in the system.</source>
        <translation>Project &quot;%1&quot; already exists in the system.</translation>
    </message>
    <message id="strtxtFormMainVKT_003">
        <source>Project&apos;s  catalog is not assigned to any category. Select category and assign the project.</source>
        <translation>Project&apos;s  catalog is not assigned to any category. Select category and assign the project.</translation>
    </message>
    <message id="strtxtFormMainVKT_004">
        <source>No project found to read data. Do you want to create a new project or import the existing one?</source>
        <translation>No project found to read data. Do you want to create a new project or import the existing one?</translation>
    </message>
    <message id="strtxtFormMainVKT_005">
        <source>To enable online support download TeamViewer app - Quick Support. Do you want to download TeamViewer?</source>
        <translation>To enable online support download TeamViewer app - Quick Support. Do you want to download TeamViewer?</translation>
    </message>
    <message id="strtxtFormMainVKT_006">
        <source>No project selected! By a single click mark project from the list above. </source>
        <translation>No project selected! By a single click mark project from the list above. </translation>
    </message>
    <message id="strtxtFormMainVKT_007">
        <source>Select category for imported projects</source>
        <translation>Select category for imported projects</translation>
    </message>
    <message id="strtxtFormMainVKT_008">
        <source>Select a destination folder</source>
        <translation>Select a destination folder</translation>
    </message>
    <message id="strtxtFormMainVKT_009">
        <source>Export was selected for a given category.  All projects assign to this category will be exported. Do you want to continue?</source>
        <translation>Export was selected for a given category.  All projects assign to this category will be exported. Do you want to continue?</translation>
    </message>
    <message id="strtxtFormMainVKT_010">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>No category selected! From the list below select the category you want to delete.</translation>
    </message>
    <message id="strtxtFormMainVKT_011">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>No category selected! From the list below select the category you want to delete.</translation>
    </message>
    <message id="strtxtFormMainVKT_012">
        <source>Deleting &quot;%1&quot; category will cause permanent removal of all projets assigned to this category and there will be no further option to recover them back. Do you want to continue?</source>
        <translation>Deleting &quot;%1&quot; category will cause permanent removal of all projets assigned to this category and there will be no further option to recover them back. Do you want to continue?</translation>
    </message>
    <message id="strtxtFormMainVKT_013">
        <source>No project selected! From the list below select the project you want to delete.</source>
        <translation>No project selected! From the list below select the project you want to delete.</translation>
    </message>
    <message id="strtxtFormMainVKT_014">
        <source>Performing this action will cause permanent removal of &quot;%1&quot; project and there will be no further option to recover it back. Do you want to continue?</source>
        <translation>Performing this action will cause permanent removal of &quot;%1&quot; project and there will be no further option to recover it back. Do you want to continue?</translation>
    </message>
    <message id="strtxtFormMainVKT_015">
        <source>Before deleting, program has to first close all open windows. Do you want to continue?</source>
        <translation>Before deleting, program has to first close all open windows. Do you want to continue?</translation>
    </message>
    <message id="strtxtData_001">
        <source>Number of records </source>
        <translation>Number of records </translation>
    </message>
    <message id="strtxtData_002">
        <source>Invalid number </source>
        <translation>Invalid number </translation>
    </message>
    <message id="strtxtData_003">
        <source>An error occurred while downloading the data! </source>
        <translation>An error occurred while downloading the data! </translation>
    </message>
    <message id="strtxtFormData_001">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="strtxtFormData_002">
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message id="strtxtFormData_003">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="strtxtFormData_004">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="strtxtFormData_005">
        <source>Data [HEX]</source>
        <translation>Data [HEX]</translation>
    </message>
    <message id="strtxtFormInfo_001">
        <source>Saving data...</source>
        <translation>Saving data...</translation>
    </message>
    <message id="strtxtFormInfo_002">
        <source>Reading data...</source>
        <translation>Reading data...</translation>
    </message>
    <message id="strtxtFormInfo_003">
        <source>Invalid address in the field &quot;%1&quot;!</source>
        <translation>Invalid address in the field &quot;%1&quot;!</translation>
    </message>
    <message id="strtxtFormAppMesssages_001">
        <source>Error...</source>
        <translation>Error...</translation>
    </message>
    <message id="strtxtFormAppMesssages_002">
        <source>Information...</source>
        <translation>Information...</translation>
    </message>
    <message id="strtxtFormAppMesssages_003">
        <source>Question...</source>
        <translation>Question...</translation>
    </message>
    <message id="strtxtFormAppMesssages_004">
        <source>Warning...</source>
        <translation>Warning...</translation>
    </message>
    <message id="strtxtFormChart_001">
        <source>&quot;%1&quot; parameter contains non numeric data values  - they were ommitted in chart. </source>
        <translation>&quot;%1&quot; parameter contains non numeric data values  - they were ommitted in chart. </translation>
    </message>
    <message id="strtxtFormDeviceConfig_001">
        <source>Lost connection with device</source>
        <translation>Lost connection with device</translation>
    </message>
    <message id="strtxtFormDeviceConfig_002">
        <source>No serial ports found!</source>
        <translation>No serial ports found!</translation>
    </message>
    <message id="strtxtFormDeviceConfig_003">
        <source>Recovering default settings will cause permanent removal of current configuration. Do you want to continue?</source>
        <translation>Recovering default settings will cause permanent removal of current configuration. Do you want to continue?</translation>
    </message>
    <message id="strtxtFrameConfig_001">
        <source>0 = unlimited time</source>
        <translation>0 = unlimited time</translation>
    </message>
    <message id="strtxtFrameConfig_002">
        <source>Largest number of bytes in one data frame; when it is reached, the frame ends.</source>
        <translation>Largest number of bytes in one data frame; when it is reached, the frame ends.</translation>
    </message>
    <message id="strtxtFrameConfig_003">
        <source>Time without a new byte after which the data frame ends.</source>
        <translation>Time without a new byte after which the data frame ends.</translation>
    </message>
    <message id="strtxtFrameConfig_004">
        <source>First byte that ends a data frame [HEX].</source>
        <translation>First byte that ends a data frame [HEX].</translation>
    </message>
    <message id="strtxtFrameConfig_005">
        <source>If [00] appears device will skip condition.</source>
        <translation>If [00] appears device will skip condition.</translation>
    </message>
    <message id="strtxtFrameConfig_006">
        <source>Second byte that ends a data frame [HEX]; used only when the first one is set.</source>
        <translation>Second byte that ends a data frame [HEX]; used only when the first one is set.</translation>
    </message>
    <message id="strtxtFrameConfig_007">
        <source>When a data file reaches this size, the recorder starts a new file.</source>
        <translation>When a data file reaches this size, the recorder starts a new file.</translation>
    </message>
    <message id="strtxtFrameConfig_008">
        <source>How often the LED blinks to show that the recorder works properly.</source>
        <translation>How often the LED blinks to show that the recorder works properly.</translation>
    </message>
    <message id="strtxtFrameConfig_009">
        <source>How long the LED lights after a data frame has been received.</source>
        <translation>How long the LED lights after a data frame has been received.</translation>
    </message>
    <message id="strtxtFrameConfig_010">
        <source>Continuous recording stores every received frame; recording on request stores frames only after a request.</source>
        <translation>Continuous recording stores every received frame; recording on request stores frames only after a request.</translation>
    </message>
    <message id="strtxtFrameConfig_013">
        <source>Data frame is too large to be sent!</source>
        <translation>Data frame is too large to be sent!</translation>
    </message>
    <message id="strtxtFrameConfig_014">
        <source>Interval at which the request frame is sent to the scale.</source>
        <translation>Interval at which the request frame is sent to the scale.</translation>
    </message>
    <message id="strtxtFrameConfig_015">
        <source>Pause between two copies of the data to a USB key.</source>
        <translation>Pause between two copies of the data to a USB key.</translation>
    </message>
    <message id="strtxtFrameConfig_016">
        <source>Bytes sent to the scale as a request, in HEX separated by commas (e.g. 53,0D,0A).</source>
        <translation>Bytes sent to the scale as a request, in HEX separated by commas (e.g. 53,0D,0A).</translation>
    </message>
    <message id="strtxtFrameConfig_017">
        <source>How long the LED lights after data has been saved.</source>
        <translation>How long the LED lights after data has been saved.</translation>
    </message>
    <message id="strtxtManagerDevSettings_000">
        <source>Communication port (RS 232 ) settings to record data</source>
        <translation>Communication port (RS 232 ) settings to record data</translation>
    </message>
    <message id="strtxtManagerDevSettings_001">
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message id="strtxtManagerDevSettings_002">
        <source>Stop bits</source>
        <translation>Stop bits</translation>
    </message>
    <message id="strtxtManagerDevSettings_003">
        <source>Data frame end conditions</source>
        <translation>Data frame end conditions</translation>
    </message>
    <message id="strtxtManagerDevSettings_004">
        <source>Maxiumum amount of data</source>
        <translation>Maxiumum amount of data</translation>
    </message>
    <message id="strtxtManagerDevSettings_005">
        <source>Time out</source>
        <translation>Time out</translation>
    </message>
    <message id="strtxtManagerDevSettings_006">
        <source>End of data frame symbol - first (L)</source>
        <translation>End of data frame symbol - first (L)</translation>
    </message>
    <message id="strtxtManagerDevSettings_007">
        <source>End of data frame symbol - second (H)</source>
        <translation>End of data frame symbol - second (H)</translation>
    </message>
    <message id="strtxtManagerDevSettings_008">
        <source>Saving data...</source>
        <translation>Saving data...</translation>
    </message>
    <message id="strtxtManagerDevSettings_009">
        <source>Maximum file size</source>
        <translation>Maximum file size</translation>
    </message>
    <message id="strtxtManagerDevSettings_010">
        <source>Memory data</source>
        <translation>Memory data</translation>
    </message>
    <message id="strtxtManagerDevSettings_011">
        <source>File number</source>
        <translation>File number</translation>
    </message>
    <message id="strtxtManagerDevSettings_012">
        <source>LED diode parameters</source>
        <translation>LED diode parameters</translation>
    </message>
    <message id="strtxtManagerDevSettings_013">
        <source>Data reception</source>
        <translation>Data reception</translation>
    </message>
    <message id="strtxtManagerDevSettings_014">
        <source>Proper functioning</source>
        <translation>Proper functioning</translation>
    </message>
    <message id="strtxtManagerDevSettings_015">
        <source>Working mode</source>
        <translation>Working mode</translation>
    </message>
    <message id="strtxtManagerDevSettings_016">
        <source>Working modes</source>
        <translation>Working modes</translation>
    </message>
    <message id="strtxtManagerDevSettings_017">
        <source>VKT - information</source>
        <translation>VKT - information</translation>
    </message>
    <message id="strtxtManagerDevSettings_018">
        <source>Program ID</source>
        <translation>Program ID</translation>
    </message>
    <message id="strtxtManagerDevSettings_019">
        <source>Program info</source>
        <translation>Program info</translation>
    </message>
    <message id="strtxtManagerDevSettings_020">
        <source>Program - firmware</source>
        <translation>Program - firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_021">
        <source>Bootloader ID</source>
        <translation>Bootloader ID</translation>
    </message>
    <message id="strtxtManagerDevSettings_022">
        <source>Bootloader Info</source>
        <translation>Bootloader Info</translation>
    </message>
    <message id="strtxtManagerDevSettings_023">
        <source>Bootloader - firmware</source>
        <translation>Bootloader - firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_024">
        <source>Producer serial number</source>
        <translation>Producer serial number</translation>
    </message>
    <message id="strtxtManagerDevSettings_025">
        <source>Outputs control</source>
        <translation>Outputs control</translation>
    </message>
    <message id="strtxtManagerDevSettings_026">
        <source>Activating output no. 1</source>
        <translation>Activating output no. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_027">
        <source>Deactivating output no. 1</source>
        <translation>Deactivating output no. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_028">
        <source>Running time of outout no. 1</source>
        <translation>Running time of outout no. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_029">
        <source>Activating output no. 2</source>
        <translation>Activating output no. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_030">
        <source>Dectivating output no. 2</source>
        <translation>Dectivating output no. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_031">
        <source>Running time of outout no. 2</source>
        <translation>Running time of outout no. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_032">
        <source>Actions activating input no. 1</source>
        <translation>Actions activating input no. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_033">
        <source>Actions deactivating input no. 1</source>
        <translation>Actions deactivating input no. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_034">
        <source>Actions activating input no. 2</source>
        <translation>Actions activating input no. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_035">
        <source>Actions deactivating input no. 2</source>
        <translation>Actions deactivating input no. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_036">
        <source>Configuring OUT1 output</source>
        <translation>Configuring OUT1 output</translation>
    </message>
    <message id="strtxtManagerDevSettings_037">
        <source>Configuring OUT2 output</source>
        <translation>Configuring OUT2 output</translation>
    </message>
    <message id="strtxtManagerDevSettings_038">
        <source>Additinal</source>
        <translation>Additinal</translation>
    </message>
    <message id="strtxtManagerDevSettings_039">
        <source>Break in recording</source>
        <translation>Break in recording</translation>
    </message>
    <message id="strtxtManagerDevSettings_040">
        <source>Recording with time interval</source>
        <translation>Recording with time interval</translation>
    </message>
    <message id="strtxtManagerDevSettings_041">
        <source>Request to be send</source>
        <translation>Request to be send</translation>
    </message>
    <message id="strtxtManagerDevSettings_042">
        <source>Time interval</source>
        <translation>Time interval</translation>
    </message>
    <message id="strtxtManagerDevSettings_043">
        <source>Data frame with request [HEX]</source>
        <translation>Data frame with request [HEX]</translation>
    </message>
    <message id="strtxtManagerDevSettings_044">
        <source>0: scanf</source>
        <translation>0: scanf</translation>
    </message>
    <message id="strtxtManagerDevSettings_045">
        <source>Received data frames (RAW)</source>
        <translation>Received data frames (RAW)</translation>
    </message>
    <message id="strtxtManagerDevSettings_046">
        <source>Displaying scale reading </source>
        <translation>Displaying scale reading </translation>
    </message>
    <message id="strtxtManagerDevSettings_047">
        <source>Recording vehicle crossing a scale</source>
        <translation>Recording vehicle crossing a scale</translation>
    </message>
    <message id="strtxtManagerDevSettings_048">
        <source>Recording the crossing</source>
        <translation>Recording the crossing</translation>
    </message>
    <message id="strtxtManagerDevSettings_049">
        <source>Data frame condition - data frame beginning </source>
        <translation>Data frame condition - data frame beginning </translation>
    </message>
    <message id="strtxtManagerDevSettings_050">
        <source>Data frame condition - data frame end</source>
        <translation>Data frame condition - data frame end</translation>
    </message>
    <message id="strtxtManagerDevSettings_051">
        <source>Decoding method</source>
        <translation>Decoding method</translation>
    </message>
    <message id="strtxtManagerDevSettings_052">
        <source>Decoding format</source>
        <translation>Decoding format</translation>
    </message>
    <message id="strtxtManagerDevSettings_053">
        <source>Weight value multiplier</source>
        <translation>Weight value multiplier</translation>
    </message>
    <message id="strtxtManagerDevSettings_054">
        <source>Save to a file - item type</source>
        <translation>Save to a file - item type</translation>
    </message>
    <message id="strtxtManagerDevSettings_055">
        <source>Save to a file - further options</source>
        <translation>Save to a file - further options</translation>
    </message>
    <message id="strtxtManagerDevSettings_056">
        <source>Minimum reading </source>
        <translation>Minimum reading </translation>
    </message>
    <message id="strtxtManagerDevSettings_057">
        <source>Stability - time</source>
        <translation>Stability - time</translation>
    </message>
    <message id="strtxtManagerDevSettings_058">
        <source>Stability - number of frames</source>
        <translation>Stability - number of frames</translation>
    </message>
    <message id="strtxtManagerDevSettings_059">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="strtxtManagerDevSettings_060">
        <source>Activating while reading </source>
        <translation>Activating while reading </translation>
    </message>
    <message id="strtxtManagerDevSettings_061">
        <source>Deactivation when going below/descend</source>
        <translation>Deactivation when going below/descend</translation>
    </message>
    <message id="strtxtManagerDevSettings_062">
        <source>Minimum frame capacity</source>
        <translation>Minimum frame capacity</translation>
    </message>
    <message id="strtxtManagerDevSettings_063">
        <source>Bytes to be deleted from the beginning of a data frame</source>
        <translation>Bytes to be deleted from the beginning of a data frame</translation>
    </message>
    <message id="strtxtManagerDevSettings_064">
        <source>Bytes to be deleted from the end of a data frame</source>
        <translation>Bytes to be deleted from the end of a data frame</translation>
    </message>
    <message id="strtxtManagerDevSettings_065">
        <source>Data save</source>
        <translation>Data save</translation>
    </message>
    <message id="strtxtManagerDevSettings_067">
        <source>Min mass between stable</source>
        <translation>Min mass between stable</translation>
    </message>
    <message id="strtxtManagerDevSettings_068">
        <source>Additional COM Port</source>
        <translation>Additional COM Port</translation>
    </message>
    <message id="strtxtManagerDevSettings_069">
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message id="strtxtManagerDevSettings_070">
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message id="strtxtManagerDevSettings_071">
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message id="strtxtManagerDevSettings_072">
        <source>Gate </source>
        <translation>Gate </translation>
    </message>
    <message id="strtxtManagerDevSettings_073">
        <source>TCP Port </source>
        <translation>TCP Port </translation>
    </message>
    <message id="strtxtVKTConfig_000">
        <source>Lack of action</source>
        <translation>Lack of action</translation>
    </message>
    <message id="strtxtVKTConfig_001">
        <source>Reception of data frame</source>
        <translation>Reception of data frame</translation>
    </message>
    <message id="strtxtVKTConfig_002">
        <source>Reception of bite</source>
        <translation>Reception of bite</translation>
    </message>
    <message id="strtxtVKTConfig_003">
        <source>Recording data on SD card - start</source>
        <translation>Recording data on SD card - start</translation>
    </message>
    <message id="strtxtVKTConfig_004">
        <source>Recording data on SD card - stop</source>
        <translation>Recording data on SD card - stop</translation>
    </message>
    <message id="strtxtVKTConfig_005">
        <source>Transfering data to USB key - start</source>
        <translation>Transfering data to USB key - start</translation>
    </message>
    <message id="strtxtVKTConfig_006">
        <source>Transfering data to USB key - stop</source>
        <translation>Transfering data to USB key - stop</translation>
    </message>
    <message id="strtxtVKTConfig_007">
        <source>Setting data frame reception symbol when pressing the button</source>
        <translation>Setting data frame reception symbol when pressing the button</translation>
    </message>
    <message id="strtxtVKTConfig_008">
        <source>Setting the symbol - new data frame ready to be ransfered to USB</source>
        <translation>Setting the symbol - new data frame ready to be ransfered to USB</translation>
    </message>
    <message id="strtxtVKTConfig_009">
        <source>Deleting the symbol - new data frame ready to be transfered to USB</source>
        <translation>Deleting the symbol - new data frame ready to be transfered to USB</translation>
    </message>
    <message id="strtxtVKTConfig_010">
        <source>1st working mode - continuous recording </source>
        <translation>1st working mode - continuous recording </translation>
    </message>
    <message id="strtxtVKTConfig_011">
        <source>2nd working mode - recording on request/demand</source>
        <translation>2nd working mode - recording on request/demand</translation>
    </message>
    <message id="strtxtVKTConfig_012">
        <source>Lack of options</source>
        <translation>Lack of options</translation>
    </message>
    <message id="strtxtVKTConfig_013">
        <source>Save all decoded data frames</source>
        <translation>Save all decoded data frames</translation>
    </message>
    <message id="strtxtVKTConfig_014">
        <source>Always anotate RAW data </source>
        <translation>Always anotate RAW data </translation>
    </message>
    <message id="strtxtVKTConfig_015">
        <source>Save RAW if decoding has failed</source>
        <translation>Save RAW if decoding has failed</translation>
    </message>
    <message id="strtxtVKTConfig_016">
        <source>Do not interrupt work/action when alarm is on </source>
        <translation>Do not interrupt work/action when alarm is on </translation>
    </message>
    <message id="strtxtVKTConfig_017">
        <source>False</source>
        <translation>False</translation>
    </message>
    <message id="strtxtVKTConfig_018">
        <source>True</source>
        <translation>True</translation>
    </message>
    <message id="strtxtVKTConfig_019">
        <source>Recording the crossing: receiving proper scale reading</source>
        <translation>Recording the crossing: receiving proper scale reading</translation>
    </message>
    <message id="strtxtVKTConfig_020">
        <source>Recording the crossing: marking reading as stable </source>
        <translation>Recording the crossing: marking reading as stable </translation>
    </message>
    <message id="strtxtVKTConfig_021">
        <source>Recording the crossing: exceedig the minimum value</source>
        <translation>Recording the crossing: exceedig the minimum value</translation>
    </message>
    <message id="strtxtVKTConfig_022">
        <source>Recording the crossing: going below the minimum value</source>
        <translation>Recording the crossing: going below the minimum value</translation>
    </message>
    <message id="strtxtVKTConfig_023">
        <source>Recoridng the crossing: activating the alarm</source>
        <translation>Recoridng the crossing: activating the alarm</translation>
    </message>
    <message id="strtxtVKTConfig_024">
        <source>Recording the crossing: deactivating the alarm </source>
        <translation>Recording the crossing: deactivating the alarm </translation>
    </message>
    <message id="strtxtVKTConfig_025">
        <source>Save first stable mass</source>
        <translation>Save first stable mass</translation>
    </message>
    <message id="strtxtVKTConfig_026">
        <source>Save all stable mass</source>
        <translation>Save all stable mass</translation>
    </message>
    <message id="strtxtVKTConfig_027">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="strtxtVKTConfig_028">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2</source>
        <translation>The table could not be written to %1: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: %2</source>
        <translation>The spreadsheet %1 could not be written: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: no room for its data</source>
        <translation>The spreadsheet %1 could not be written: no room for its data</translation>
    </message>
    <message>
        <source>%1: the table can be written as txt, csv or xlsx only.</source>
        <translation>%1: the table can be written as txt, csv or xlsx only.</translation>
    </message>
    <message>
        <source>The table could not be written to stdout.</source>
        <translation>The table could not be written to stdout.</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written.</source>
        <translation>The spreadsheet %1 could not be written.</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>The table could not be written.</translation>
    </message>
    <message>
        <source>A spreadsheet can only be written to a file.</source>
        <translation>A spreadsheet can only be written to a file.</translation>
    </message>
</context>
<context>
    <name>TConfParameters</name>
    <message>
        <source>There is no such parameter.</source>
        <translation>There is no such parameter.</translation>
    </message>
    <message>
        <source>%1: this parameter cannot be changed now.</source>
        <translation>%1: this parameter cannot be changed now.</translation>
    </message>
    <message>
        <source>%1: no such value.</source>
        <translation>%1: no such value.</translation>
    </message>
    <message>
        <source>%1: the value is not a valid number.</source>
        <translation>%1: the value is not a valid number.</translation>
    </message>
    <message>
        <source>%1: the value is out of range.</source>
        <translation>%1: the value is out of range.</translation>
    </message>
</context>
<context>
    <name>TConfWrite</name>
    <message>
        <source>An error occurred while writing the settings! Try writing them again.</source>
        <translation>An error occurred while writing the settings! Try writing them again.</translation>
    </message>
</context>
<context>
    <name>TConfigurationWrite</name>
    <message>
        <source>This recorder&apos;s firmware version cannot be configured by this program. Nothing was sent.</source>
        <translation>This recorder&apos;s firmware version cannot be configured by this program. Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>TFileCheck</name>
    <message>
        <source>The file %1 was refused: %2 holds &quot;%3&quot;, which is not a number from %4 to %5.</source>
        <translation>The file %1 was refused: %2 holds &quot;%3&quot;, which is not a number from %4 to %5.</translation>
    </message>
    <message>
        <source>The file %1 was refused: its root element is &lt;%2&gt;, not &lt;CONFIGURATION&gt;.</source>
        <translation>The file %1 was refused: its root element is &lt;%2&gt;, not &lt;CONFIGURATION&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds the unknown group &lt;%2&gt;.</source>
        <translation>The file %1 was refused: it holds the unknown group &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds none of the groups %2.</source>
        <translation>The file %1 was refused: it holds none of the groups %2.</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About program</source>
        <translation>About program</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Built on %1</translation>
    </message>
    <message>
        <source>Qt version %1</source>
        <translation>Qt version %1</translation>
    </message>
</context>
<context>
    <name>TFormAddProject</name>
    <message>
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Add new category (F1)</source>
        <translation>Add new category (F1)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save category</source>
        <translation>Save category</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Enter project name!</translation>
    </message>
</context>
<context>
    <name>TFormAppMessages</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TFormChart</name>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>The picture could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>the picture was not written</source>
        <translation>the picture was not written</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom in a chart</source>
        <translation>Zoom in a chart</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom out a chart</source>
        <translation>Zoom out a chart</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Show all </source>
        <translation>Show all </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Save the chart as a picture</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Data rejestracji </source>
        <translation>Registration date</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Save the chart</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bitmap files (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
</context>
<context>
    <name>TFormComPortSettings</name>
    <message>
        <source>COM port</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP Port</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>TCP connection</translation>
    </message>
</context>
<context>
    <name>TFormCustomCondition</name>
    <message>
        <source>Custom condition</source>
        <translation>Custom condition</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Start byte</translation>
    </message>
    <message>
        <source>Enter the start byte</source>
        <translation>Enter the start byte</translation>
    </message>
    <message>
        <source>From the beginning the data frame</source>
        <translation>From the beginning the data frame</translation>
    </message>
    <message>
        <source>End byte</source>
        <translation>End byte</translation>
    </message>
    <message>
        <source>Enter the end byte</source>
        <translation>Enter the end byte</translation>
    </message>
    <message>
        <source>To the end data frame</source>
        <translation>To the end data frame</translation>
    </message>
    <message>
        <source>Character code</source>
        <translation>Character code</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The start byte must not lie above the end byte.</source>
        <translation>The start byte must not lie above the end byte.</translation>
    </message>
</context>
<context>
    <name>TFormData</name>
    <message>
        <source>Managing data</source>
        <translation>Managing data</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Select folder with *.vkt files</source>
        <translation>Select folder with *.vkt files</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Save </translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Download data</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Podziel dane</source>
        <translation>Split data</translation>
    </message>
    <message>
        <source>Brak rekordów</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>Data saving...</source>
        <translation>Data saving...</translation>
    </message>
    <message>
        <source>Txt (*.txt)</source>
        <translation>Txt (*.txt)</translation>
    </message>
    <message>
        <source>Csv (*.csv)</source>
        <translation>Csv (*.csv)</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Nothing was saved: &quot;%1&quot; is not a name of a Txt, Csv or Excel (*.xlsx) file.</source>
        <translation>Nothing was saved: &quot;%1&quot; is not a name of a Txt, Csv or Excel (*.xlsx) file.</translation>
    </message>
    <message>
        <source>The data was saved as &quot;%1&quot;.</source>
        <translation>The data was saved as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>file %1 of %2</translation>
    </message>
    <message>
        <source>records: %1</source>
        <translation>records: %1</translation>
    </message>
</context>
<context>
    <name>TFormDataParams</name>
    <message>
        <source>Download data - parameters</source>
        <translation>Download data - parameters</translation>
    </message>
    <message>
        <source>Download by date</source>
        <translation>Download by date</translation>
    </message>
    <message>
        <source>Download  last x measurements</source>
        <translation>Download  last x measurements</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Download all</translation>
    </message>
    <message>
        <source>Download from the last x minutes</source>
        <translation>Download from the last x minutes</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormDeviceConfig</name>
    <message>
        <source>Device configuration</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>COM port settings</source>
        <translation>COM port settings</translation>
    </message>
    <message>
        <source>Save settings </source>
        <translation>Save settings </translation>
    </message>
    <message>
        <source>Load configuration from file</source>
        <translation>Load configuration from file</translation>
    </message>
    <message>
        <source>Restore the default settings</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Ethernet - restore the default</source>
        <translation>Ethernet - restore the default</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Device settings (*.cvkt)</source>
        <translation>Device settings (*.cvkt)</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Select configuration file...</source>
        <translation>Select configuration file...</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>The configuration of this recorder cannot be edited: this program knows no configuration layout for firmware version %1.</source>
        <translation>The configuration of this recorder cannot be edited: this program knows no configuration layout for firmware version %1.</translation>
    </message>
</context>
<context>
    <name>TFormFirstStart</name>
    <message>
        <source>Information </source>
        <translation>Information </translation>
    </message>
    <message>
        <source>Currently program contains no project for reading data. Do you want to create a new project or import the existing one?</source>
        <translation>Currently program contains no project for reading data. Do you want to create a new project or import the existing one?</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormInfoSave</name>
    <message>
        <source>Saving data...</source>
        <translation>Saving data...</translation>
    </message>
</context>
<context>
    <name>TFormMainVKT</name>
    <message>
        <source>Close program</source>
        <translation>Close program</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Loading data</translation>
    </message>
    <message>
        <source>Managing data</source>
        <translation>Managing data</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Create new project</source>
        <translation>Create new project</translation>
    </message>
    <message>
        <source>Edit project</source>
        <translation>Edit project</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Rename project</translation>
    </message>
    <message>
        <source>Change project name</source>
        <translation>Change project name</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Delete project</translation>
    </message>
    <message>
        <source>Import project</source>
        <translation>Import project</translation>
    </message>
    <message>
        <source>Load finished project</source>
        <translation>Load finished project</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Export project</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Add category</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Delete category</translation>
    </message>
    <message>
        <source>Device configuration</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>Software Configuration</source>
        <translation>Software Configuration</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>Application menu</translation>
    </message>
    <message>
        <source>Select project file...</source>
        <translation>Select project file...</translation>
    </message>
    <message>
        <source>Projects files (*.pvkt)</source>
        <translation>Projects files (*.pvkt)</translation>
    </message>
    <message>
        <source>Export completed successfully!</source>
        <translation>Export completed successfully!</translation>
    </message>
    <message>
        <source>An error occurred during the export.</source>
        <translation>An error occurred during the export.</translation>
    </message>
</context>
<context>
    <name>TFormProjRename</name>
    <message>
        <source>Change name</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Enter project name!</translation>
    </message>
</context>
<context>
    <name>TFormProjects</name>
    <message>
        <source>Id: </source>
        <translation>Id: </translation>
    </message>
    <message>
        <source>Active Id: </source>
        <translation>Active Id: </translation>
    </message>
    <message>
        <source>Managing projects</source>
        <translation>Managing projects</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Column No.</source>
        <translation>Column No.</translation>
    </message>
    <message>
        <source>Set condition</source>
        <translation>Set condition</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Rename condition</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete condition</source>
        <translation>Delete condition</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Set custom condition</source>
        <translation>Set custom condition</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Value [ASCII]</source>
        <translation>Value [ASCII]</translation>
    </message>
    <message>
        <source>Value [HEX]</source>
        <translation>Value [HEX]</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Start byte</translation>
    </message>
    <message>
        <source>Stop byte</source>
        <translation>Stop byte</translation>
    </message>
    <message>
        <source>Number from VKT</source>
        <translation>Number from VKT</translation>
    </message>
    <message>
        <source>Date from VKT</source>
        <translation>Date from VKT</translation>
    </message>
    <message>
        <source>Time from VKT</source>
        <translation>Time from VKT</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Podział danych</source>
        <translation>Data split</translation>
    </message>
    <message>
        <source>Wartości graniczne</source>
        <translation>Limit values</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Select the file donwloaded from VKT device...</source>
        <translation>Select the file donwloaded from VKT device...</translation>
    </message>
    <message>
        <source>Files vkt</source>
        <translation>Files vkt</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; cannot be found; the project has not been saved.</source>
        <translation>The category &quot;%1&quot; cannot be found; the project has not been saved.</translation>
    </message>
</context>
<context>
    <name>TFormSetName</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Add condition</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Rename condition</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Add category</translation>
    </message>
    <message>
        <source>An error occurred while adding the category (E0_CAT).</source>
        <translation>An error occurred while adding the category (E0_CAT).</translation>
    </message>
</context>
<context>
    <name>TFormSetOutput</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormSoftSettings</name>
    <message>
        <source>Program configuration</source>
        <translation>Program configuration</translation>
    </message>
    <message>
        <source>Additional ports configuration</source>
        <translation>Additional ports configuration</translation>
    </message>
    <message>
        <source> Network Settings </source>
        <translation> Network Settings </translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>TCP connection</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP Port</translation>
    </message>
    <message>
        <source> Com Port Settings </source>
        <translation> Com Port Settings </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrameConf</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Set the time and date</source>
        <translation>Set the time and date</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Change settings</translation>
    </message>
</context>
<context>
    <name>TIniXml</name>
    <message>
        <source>The file %1 is larger than %2 MB; it is not a settings file of this program.</source>
        <translation>The file %1 is larger than %2 MB; it is not a settings file of this program.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>The file %1 is nested deeper than %2 levels; it is not a settings file of this program.</source>
        <translation>The file %1 is nested deeper than %2 levels; it is not a settings file of this program.</translation>
    </message>
    <message>
        <source>%1 is not a valid XML file: %2 (line %3, column %4)</source>
        <translation>%1 is not a valid XML file: %2 (line %3, column %4)</translation>
    </message>
    <message>
        <source>no document element</source>
        <translation>no document element</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid element name.</source>
        <translation>&quot;%1&quot; is not a valid element name.</translation>
    </message>
</context>
<context>
    <name>TManagerDevSettings</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2 holds %3, which is not an entry of its list.</source>
        <translation>The file %1 was refused: %2 holds %3, which is not an entry of its list.</translation>
    </message>
</context>
<context>
    <name>TManagerProgSettings</name>
    <message>
        <source>The settings file %1 cannot be read: %2

It has been kept as %3, and the program starts with new settings.</source>
        <translation>The settings file %1 cannot be read: %2

It has been kept as %3, and the program starts with new settings.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>The settings file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>TManagerProjects</name>
    <message>
        <source>Enter a name!</source>
        <translation>Enter a name!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used: a name may not hold &quot;..&quot;, a path separator or any of the characters &lt; &gt; : &quot; | ? *, nor begin or end with a space or end with a dot.</source>
        <translation>The name &quot;%1&quot; cannot be used: a name may not hold &quot;..&quot;, a path separator or any of the characters &lt; &gt; : &quot; | ? *, nor begin or end with a space or end with a dot.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; already exists.</source>
        <translation>The category &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>A project file named &quot;%1&quot; already exists in this category.</source>
        <translation>A project file named &quot;%1&quot; already exists in this category.</translation>
    </message>
    <message>
        <source>The category was not found.</source>
        <translation>The category was not found.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not found.</source>
        <translation>The project &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>A chosen project file was not found.</source>
        <translation>A chosen project file was not found.</translation>
    </message>
    <message>
        <source>There is no project to export.</source>
        <translation>There is no project to export.</translation>
    </message>
    <message>
        <source>The category folder &quot;%1&quot; does not lie inside the program&apos;s Projects folder; it is not used.</source>
        <translation>The category folder &quot;%1&quot; does not lie inside the program&apos;s Projects folder; it is not used.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; of category &quot;%2&quot; is not a plain file name inside its category folder; it is not used.</source>
        <translation>The project file &quot;%1&quot; of category &quot;%2&quot; is not a plain file name inside its category folder; it is not used.</translation>
    </message>
    <message>
        <source>The name is too long (%1 characters): a name may hold at most %2 characters.</source>
        <translation>The name is too long (%1 characters): a name may hold at most %2 characters.</translation>
    </message>
</context>
<context>
    <name>TUseVKTFile</name>
    <message>
        <source>The data file %1 cannot be read: %2</source>
        <translation>The data file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The data file %1 holds a record (number %2) with an impossible date; the file was read up to it.</source>
        <translation>The data file %1 holds a record (number %2) with an impossible date; the file was read up to it.</translation>
    </message>
</context>
</TS>
