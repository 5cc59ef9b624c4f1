<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="strtxtAddProjCategory_001">
        <source>Enter category name!</source>
        <translation>Voer de naam van de categorie in!</translation>
    </message>
    <message id="strtxtAddProjCategory_002">
        <source>Enter pathname for storing projects!</source>
        <translation>Geef het pad op voor het opslaan van projecten!</translation>
    </message>
    <message id="strtxtAddProjCategory_003">
        <source>Enter condition name!</source>
        <translation>Voer de naam van de voorwaarde in!</translation>
    </message>
    <message id="strtxtAddProject_000">
        <source>Select category!</source>
        <translation>Selecteer een categorie!</translation>
    </message>
    <message id="strtxtFormAddProjectCategory">
        <source>Select folder to save projects. </source>
        <translation>Selecteer de map voor het opslaan van projecten. </translation>
    </message>
    <message id="strtxtManaggerProjects_000">
        <source>Project file with %1 path cannot be found.</source>
        <translation>Het projectbestand met het pad %1 is niet gevonden.</translation>
    </message>
    <message id="strtxtFormProjects_001">
        <source>Select (%1) file folder with data recorded from VKT</source>
        <translation>Selecteer de map met (%1)-bestanden met door de VKT geregistreerde gegevens</translation>
    </message>
    <message id="strtxtFormProjects_002">
        <source>No %1 files found in the specified folder!</source>
        <translation>Geen %1-bestanden gevonden in de opgegeven map!</translation>
    </message>
    <message id="strtxtFormProjects_003">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="strtxtFormProjects_004">
        <source>Select data frame excerpt to assign a new condition.</source>
        <translation>Selecteer een deel van het dataframe om een nieuwe voorwaarde toe te wijzen.</translation>
    </message>
    <message id="strtxtFormProjects_005">
        <source>No conditions found! Assign condition to save project. </source>
        <translation>Geen voorwaarden gevonden! Wijs een voorwaarde toe om het project op te slaan. </translation>
    </message>
    <message id="strtxtFormProjects_006">
        <source>Creating new project requires data from VKT recorder. If such data is available to read you can continue. Do you want to continue?</source>
        <translation>Voor een nieuw project zijn gegevens van de VKT-recorder nodig. Als zulke gegevens beschikbaar zijn, kunt u doorgaan. Wilt u doorgaan?</translation>
    </message>
    <message id="strtxtFormProjects_007">
        <source>No condition selected!</source>
        <translation>Geen voorwaarde geselecteerd!</translation>
    </message>
    <message id="strtxtFormProjects_008">
        <source>Data frame change deletes all created conditions. Do you want to continue?</source>
        <translation>Bij het wisselen van dataframe worden alle aangemaakte voorwaarden verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message id="strtxtFormProjects_009">
        <source>Number of frames: %1</source>
        <translation>Aantal frames: %1</translation>
    </message>
    <message id="strtxtFormProjects_010">
        <source>Active data frame: %1</source>
        <translation>Actief dataframe: %1</translation>
    </message>
    <message id="strtxtFormProjects_011">
        <source> Project has been modified. Do you want to save it?</source>
        <translation> Het project is gewijzigd. Wilt u het opslaan?</translation>
    </message>
    <message id="strtxtFormMainVKT_001">
        <source>No project selected! By a single click mark project from the list above or double click on a given project.</source>
        <translation>Geen project geselecteerd! Markeer met één klik een project in de lijst hierboven of dubbelklik op het project.</translation>
    </message>
    <message id="strtxtFormMainVKT_002">
        <source>Project &quot;%1&quot; already exists in the system.</source>
        <translation>Project &quot;%1&quot; bestaat al in het systeem.</translation>
    </message>
    <message id="strtxtFormMainVKT_003">
        <source>Project&apos;s  catalog is not assigned to any category. Select category and assign the project.</source>
        <translation>De projectmap is aan geen enkele categorie toegewezen. Selecteer een categorie en wijs het project toe.</translation>
    </message>
    <message id="strtxtFormMainVKT_004">
        <source>No project found to read data. Do you want to create a new project or import the existing one?</source>
        <translation>Geen project gevonden om gegevens te lezen. Wilt u een nieuw project aanmaken of een bestaand project importeren?</translation>
    </message>
    <message id="strtxtFormMainVKT_005">
        <source>To enable online support download TeamViewer app - Quick Support. Do you want to download TeamViewer?</source>
        <translation>Download voor ondersteuning op afstand de app TeamViewer QuickSupport. Wilt u TeamViewer downloaden?</translation>
    </message>
    <message id="strtxtFormMainVKT_006">
        <source>No project selected! By a single click mark project from the list above. </source>
        <translation>Geen project geselecteerd! Markeer met één klik een project in de lijst hierboven. </translation>
    </message>
    <message id="strtxtFormMainVKT_007">
        <source>Select category for imported projects</source>
        <translation>Selecteer de categorie voor de geïmporteerde projecten</translation>
    </message>
    <message id="strtxtFormMainVKT_008">
        <source>Select a destination folder</source>
        <translation>Selecteer een doelmap</translation>
    </message>
    <message id="strtxtFormMainVKT_009">
        <source>Export was selected for a given category.  All projects assign to this category will be exported. Do you want to continue?</source>
        <translation>Export is gekozen voor een hele categorie. Alle projecten van deze categorie worden geëxporteerd. Wilt u doorgaan?</translation>
    </message>
    <message id="strtxtFormMainVKT_010">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>Geen categorie geselecteerd! Selecteer in de lijst hieronder de categorie die u wilt verwijderen.</translation>
    </message>
    <message id="strtxtFormMainVKT_011">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>Geen categorie geselecteerd! Selecteer in de lijst hieronder de categorie die u wilt verwijderen.</translation>
    </message>
    <message id="strtxtFormMainVKT_012">
        <source>Deleting &quot;%1&quot; category will cause permanent removal of all projets assigned to this category and there will be no further option to recover them back. Do you want to continue?</source>
        <translation>Bij het verwijderen van categorie &quot;%1&quot; worden alle projecten van deze categorie definitief verwijderd en kunnen ze niet worden hersteld. Wilt u doorgaan?</translation>
    </message>
    <message id="strtxtFormMainVKT_013">
        <source>No project selected! From the list below select the project you want to delete.</source>
        <translation>Geen project geselecteerd! Selecteer in de lijst hieronder het project dat u wilt verwijderen.</translation>
    </message>
    <message id="strtxtFormMainVKT_014">
        <source>Performing this action will cause permanent removal of &quot;%1&quot; project and there will be no further option to recover it back. Do you want to continue?</source>
        <translation>Hierdoor wordt project &quot;%1&quot; definitief verwijderd en kan het niet worden hersteld. Wilt u doorgaan?</translation>
    </message>
    <message id="strtxtFormMainVKT_015">
        <source>Before deleting, program has to first close all open windows. Do you want to continue?</source>
        <translation>Voor het verwijderen moet het programma eerst alle geopende vensters sluiten. Wilt u doorgaan?</translation>
    </message>
    <message id="strtxtData_001">
        <source>Number of records </source>
        <translation>Aantal records </translation>
    </message>
    <message id="strtxtData_002">
        <source>Invalid number </source>
        <translation>Ongeldig getal </translation>
    </message>
    <message id="strtxtData_003">
        <source>An error occurred while downloading the data! </source>
        <translation>Er is een fout opgetreden bij het downloaden van de gegevens! </translation>
    </message>
    <message id="strtxtFormData_001">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="strtxtFormData_002">
        <source>Id</source>
        <translation>Nr.</translation>
    </message>
    <message id="strtxtFormData_003">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="strtxtFormData_004">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="strtxtFormData_005">
        <source>Data [HEX]</source>
        <translation>Gegevens [HEX]</translation>
    </message>
    <message id="strtxtFormInfo_001">
        <source>Saving data...</source>
        <translation>Gegevens worden opgeslagen...</translation>
    </message>
    <message id="strtxtFormInfo_002">
        <source>Reading data...</source>
        <translation>Gegevens worden gelezen...</translation>
    </message>
    <message id="strtxtFormInfo_003">
        <source>Invalid address in the field &quot;%1&quot;!</source>
        <translation>Ongeldig adres in het veld &quot;%1&quot;!</translation>
    </message>
    <message id="strtxtFormAppMesssages_001">
        <source>Error...</source>
        <translation>Fout...</translation>
    </message>
    <message id="strtxtFormAppMesssages_002">
        <source>Information...</source>
        <translation>Informatie...</translation>
    </message>
    <message id="strtxtFormAppMesssages_003">
        <source>Question...</source>
        <translation>Vraag...</translation>
    </message>
    <message id="strtxtFormAppMesssages_004">
        <source>Warning...</source>
        <translation>Waarschuwing...</translation>
    </message>
    <message id="strtxtFormChart_001">
        <source>&quot;%1&quot; parameter contains non numeric data values  - they were ommitted in chart. </source>
        <translation>Parameter &quot;%1&quot; bevat niet-numerieke waarden - deze zijn in de grafiek weggelaten. </translation>
    </message>
    <message id="strtxtFormDeviceConfig_001">
        <source>Lost connection with device</source>
        <translation>Verbinding met het apparaat verbroken</translation>
    </message>
    <message id="strtxtFormDeviceConfig_002">
        <source>No serial ports found!</source>
        <translation>Geen seriële poorten gevonden!</translation>
    </message>
    <message id="strtxtFormDeviceConfig_003">
        <source>Recovering default settings will cause permanent removal of current configuration. Do you want to continue?</source>
        <translation>Bij het herstellen van de standaardinstellingen wordt de huidige configuratie definitief verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message id="strtxtFrameConfig_001">
        <source>0 = unlimited time</source>
        <translation>0 = onbeperkte tijd</translation>
    </message>
    <message id="strtxtFrameConfig_002">
        <source>Largest number of bytes in one data frame; when it is reached, the frame ends.</source>
        <translation>Grootste aantal bytes in één dataframe; als dit is bereikt, eindigt het frame.</translation>
    </message>
    <message id="strtxtFrameConfig_003">
        <source>Time without a new byte after which the data frame ends.</source>
        <translation>Tijd zonder nieuwe byte waarna het dataframe eindigt.</translation>
    </message>
    <message id="strtxtFrameConfig_004">
        <source>First byte that ends a data frame [HEX].</source>
        <translation>Eerste byte die een dataframe afsluit [HEX].</translation>
    </message>
    <message id="strtxtFrameConfig_005">
        <source>If [00] appears device will skip condition.</source>
        <translation>Bij [00] slaat het apparaat deze voorwaarde over.</translation>
    </message>
    <message id="strtxtFrameConfig_006">
        <source>Second byte that ends a data frame [HEX]; used only when the first one is set.</source>
        <translation>Tweede byte die een dataframe afsluit [HEX]; alleen gebruikt als de eerste is ingesteld.</translation>
    </message>
    <message id="strtxtFrameConfig_007">
        <source>When a data file reaches this size, the recorder starts a new file.</source>
        <translation>Als een gegevensbestand deze grootte bereikt, begint de recorder een nieuw bestand.</translation>
    </message>
    <message id="strtxtFrameConfig_008">
        <source>How often the LED blinks to show that the recorder works properly.</source>
        <translation>Hoe vaak de led knippert om aan te geven dat de recorder goed werkt.</translation>
    </message>
    <message id="strtxtFrameConfig_009">
        <source>How long the LED lights after a data frame has been received.</source>
        <translation>Hoe lang de led brandt na ontvangst van een dataframe.</translation>
    </message>
    <message id="strtxtFrameConfig_010">
        <source>Continuous recording stores every received frame; recording on request stores frames only after a request.</source>
        <translation>Continue registratie slaat elk ontvangen frame op; registratie op aanvraag alleen frames na een aanvraag.</translation>
    </message>
    <message id="strtxtFrameConfig_013">
        <source>Data frame is too large to be sent!</source>
        <translation>Het dataframe is te groot om te verzenden!</translation>
    </message>
    <message id="strtxtFrameConfig_014">
        <source>Interval at which the request frame is sent to the scale.</source>
        <translation>Interval waarmee het aanvraagframe naar de weegschaal wordt verzonden.</translation>
    </message>
    <message id="strtxtFrameConfig_015">
        <source>Pause between two copies of the data to a USB key.</source>
        <translation>Pauze tussen twee kopieeracties naar de USB-stick.</translation>
    </message>
    <message id="strtxtFrameConfig_016">
        <source>Bytes sent to the scale as a request, in HEX separated by commas (e.g. 53,0D,0A).</source>
        <translation>Bytes die als aanvraag naar de weegschaal worden verzonden, in HEX gescheiden door komma&apos;s (bijv. 53,0D,0A).</translation>
    </message>
    <message id="strtxtFrameConfig_017">
        <source>How long the LED lights after data has been saved.</source>
        <translation>Hoe lang de led brandt nadat gegevens zijn opgeslagen.</translation>
    </message>
    <message id="strtxtManagerDevSettings_000">
        <source>Communication port (RS 232 ) settings to record data</source>
        <translation>Instellingen van de communicatiepoort (RS 232) voor gegevensregistratie</translation>
    </message>
    <message id="strtxtManagerDevSettings_001">
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message id="strtxtManagerDevSettings_002">
        <source>Stop bits</source>
        <translation>Stopbits</translation>
    </message>
    <message id="strtxtManagerDevSettings_003">
        <source>Data frame end conditions</source>
        <translation>Eindvoorwaarden van het dataframe</translation>
    </message>
    <message id="strtxtManagerDevSettings_004">
        <source>Maxiumum amount of data</source>
        <translation>Maximale hoeveelheid gegevens</translation>
    </message>
    <message id="strtxtManagerDevSettings_005">
        <source>Time out</source>
        <translation>Time-out</translation>
    </message>
    <message id="strtxtManagerDevSettings_006">
        <source>End of data frame symbol - first (L)</source>
        <translation>Eindteken van het dataframe - eerste (L)</translation>
    </message>
    <message id="strtxtManagerDevSettings_007">
        <source>End of data frame symbol - second (H)</source>
        <translation>Eindteken van het dataframe - tweede (H)</translation>
    </message>
    <message id="strtxtManagerDevSettings_008">
        <source>Saving data...</source>
        <translation>Gegevensopslag</translation>
    </message>
    <message id="strtxtManagerDevSettings_009">
        <source>Maximum file size</source>
        <translation>Maximale bestandsgrootte</translation>
    </message>
    <message id="strtxtManagerDevSettings_010">
        <source>Memory data</source>
        <translation>Datum en tijd van de recorder</translation>
    </message>
    <message id="strtxtManagerDevSettings_011">
        <source>File number</source>
        <translation>Bestandsnummer</translation>
    </message>
    <message id="strtxtManagerDevSettings_012">
        <source>LED diode parameters</source>
        <translation>Parameters van de led</translation>
    </message>
    <message id="strtxtManagerDevSettings_013">
        <source>Data reception</source>
        <translation>Gegevensontvangst</translation>
    </message>
    <message id="strtxtManagerDevSettings_014">
        <source>Proper functioning</source>
        <translation>Normale werking</translation>
    </message>
    <message id="strtxtManagerDevSettings_015">
        <source>Working mode</source>
        <translation>Werkmodus</translation>
    </message>
    <message id="strtxtManagerDevSettings_016">
        <source>Working modes</source>
        <translation>Werkmodi</translation>
    </message>
    <message id="strtxtManagerDevSettings_017">
        <source>VKT - information</source>
        <translation>VKT - informatie</translation>
    </message>
    <message id="strtxtManagerDevSettings_018">
        <source>Program ID</source>
        <translation>Programma-ID</translation>
    </message>
    <message id="strtxtManagerDevSettings_019">
        <source>Program info</source>
        <translation>Programma-info</translation>
    </message>
    <message id="strtxtManagerDevSettings_020">
        <source>Program - firmware</source>
        <translation>Programma - firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_021">
        <source>Bootloader ID</source>
        <translation>Bootloader-ID</translation>
    </message>
    <message id="strtxtManagerDevSettings_022">
        <source>Bootloader Info</source>
        <translation>Bootloader-info</translation>
    </message>
    <message id="strtxtManagerDevSettings_023">
        <source>Bootloader - firmware</source>
        <translation>Bootloader - firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_024">
        <source>Producer serial number</source>
        <translation>Serienummer van de fabrikant</translation>
    </message>
    <message id="strtxtManagerDevSettings_025">
        <source>Outputs control</source>
        <translation>Aansturing van de uitgangen</translation>
    </message>
    <message id="strtxtManagerDevSettings_026">
        <source>Activating output no. 1</source>
        <translation>Inschakelen van uitgang 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_027">
        <source>Deactivating output no. 1</source>
        <translation>Uitschakelen van uitgang 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_028">
        <source>Running time of outout no. 1</source>
        <translation>Inschakelduur van uitgang 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_029">
        <source>Activating output no. 2</source>
        <translation>Inschakelen van uitgang 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_030">
        <source>Dectivating output no. 2</source>
        <translation>Uitschakelen van uitgang 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_031">
        <source>Running time of outout no. 2</source>
        <translation>Inschakelduur van uitgang 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_032">
        <source>Actions activating input no. 1</source>
        <translation>Gebeurtenissen die uitgang 1 inschakelen</translation>
    </message>
    <message id="strtxtManagerDevSettings_033">
        <source>Actions deactivating input no. 1</source>
        <translation>Gebeurtenissen die uitgang 1 uitschakelen</translation>
    </message>
    <message id="strtxtManagerDevSettings_034">
        <source>Actions activating input no. 2</source>
        <translation>Gebeurtenissen die uitgang 2 inschakelen</translation>
    </message>
    <message id="strtxtManagerDevSettings_035">
        <source>Actions deactivating input no. 2</source>
        <translation>Gebeurtenissen die uitgang 2 uitschakelen</translation>
    </message>
    <message id="strtxtManagerDevSettings_036">
        <source>Configuring OUT1 output</source>
        <translation>Configuratie van uitgang OUT1</translation>
    </message>
    <message id="strtxtManagerDevSettings_037">
        <source>Configuring OUT2 output</source>
        <translation>Configuratie van uitgang OUT2</translation>
    </message>
    <message id="strtxtManagerDevSettings_038">
        <source>Additinal</source>
        <translation>Aanvullend</translation>
    </message>
    <message id="strtxtManagerDevSettings_039">
        <source>Break in recording</source>
        <translation>Pauze in de registratie</translation>
    </message>
    <message id="strtxtManagerDevSettings_040">
        <source>Recording with time interval</source>
        <translation>Registratie met tijdsinterval</translation>
    </message>
    <message id="strtxtManagerDevSettings_041">
        <source>Request to be send</source>
        <translation>Te verzenden aanvraag</translation>
    </message>
    <message id="strtxtManagerDevSettings_042">
        <source>Time interval</source>
        <translation>Tijdsinterval</translation>
    </message>
    <message id="strtxtManagerDevSettings_043">
        <source>Data frame with request [HEX]</source>
        <translation>Dataframe met aanvraag [HEX]</translation>
    </message>
    <message id="strtxtManagerDevSettings_044">
        <source>0: scanf</source>
        <translation>0: scanf</translation>
    </message>
    <message id="strtxtManagerDevSettings_045">
        <source>Received data frames (RAW)</source>
        <translation>Ontvangen dataframes (RAW)</translation>
    </message>
    <message id="strtxtManagerDevSettings_046">
        <source>Displaying scale reading </source>
        <translation>Weergave van de weegwaarde </translation>
    </message>
    <message id="strtxtManagerDevSettings_047">
        <source>Recording vehicle crossing a scale</source>
        <translation>Registratie van een voertuig dat over de weegbrug rijdt</translation>
    </message>
    <message id="strtxtManagerDevSettings_048">
        <source>Recording the crossing</source>
        <translation>Registratie van de passage</translation>
    </message>
    <message id="strtxtManagerDevSettings_049">
        <source>Data frame condition - data frame beginning </source>
        <translation>Framevoorwaarde - begin van het dataframe </translation>
    </message>
    <message id="strtxtManagerDevSettings_050">
        <source>Data frame condition - data frame end</source>
        <translation>Framevoorwaarde - einde van het dataframe</translation>
    </message>
    <message id="strtxtManagerDevSettings_051">
        <source>Decoding method</source>
        <translation>Decodeermethode</translation>
    </message>
    <message id="strtxtManagerDevSettings_052">
        <source>Decoding format</source>
        <translation>Decodeerformaat</translation>
    </message>
    <message id="strtxtManagerDevSettings_053">
        <source>Weight value multiplier</source>
        <translation>Vermenigvuldiger van de gewichtswaarde</translation>
    </message>
    <message id="strtxtManagerDevSettings_054">
        <source>Save to a file - item type</source>
        <translation>Opslaan in bestand - recordtype</translation>
    </message>
    <message id="strtxtManagerDevSettings_055">
        <source>Save to a file - further options</source>
        <translation>Opslaan in bestand - extra opties</translation>
    </message>
    <message id="strtxtManagerDevSettings_056">
        <source>Minimum reading </source>
        <translation>Minimale weegwaarde </translation>
    </message>
    <message id="strtxtManagerDevSettings_057">
        <source>Stability - time</source>
        <translation>Stabiliteit - tijd</translation>
    </message>
    <message id="strtxtManagerDevSettings_058">
        <source>Stability - number of frames</source>
        <translation>Stabiliteit - aantal frames</translation>
    </message>
    <message id="strtxtManagerDevSettings_059">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="strtxtManagerDevSettings_060">
        <source>Activating while reading </source>
        <translation>Inschakelen vanaf weegwaarde </translation>
    </message>
    <message id="strtxtManagerDevSettings_061">
        <source>Deactivation when going below/descend</source>
        <translation>Uitschakelen bij onderschrijding</translation>
    </message>
    <message id="strtxtManagerDevSettings_062">
        <source>Minimum frame capacity</source>
        <translation>Minimale framelengte</translation>
    </message>
    <message id="strtxtManagerDevSettings_063">
        <source>Bytes to be deleted from the beginning of a data frame</source>
        <translation>Bytes die aan het begin van het dataframe worden verwijderd</translation>
    </message>
    <message id="strtxtManagerDevSettings_064">
        <source>Bytes to be deleted from the end of a data frame</source>
        <translation>Bytes die aan het einde van het dataframe worden verwijderd</translation>
    </message>
    <message id="strtxtManagerDevSettings_065">
        <source>Data save</source>
        <translation>Gegevensopslag</translation>
    </message>
    <message id="strtxtManagerDevSettings_067">
        <source>Min mass between stable</source>
        <translation>Min. massa tussen stabiele wegingen</translation>
    </message>
    <message id="strtxtManagerDevSettings_068">
        <source>Additional COM Port</source>
        <translation>Extra COM-poort</translation>
    </message>
    <message id="strtxtManagerDevSettings_069">
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message id="strtxtManagerDevSettings_070">
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message id="strtxtManagerDevSettings_071">
        <source>Mask</source>
        <translation>Subnetmasker</translation>
    </message>
    <message id="strtxtManagerDevSettings_072">
        <source>Gate </source>
        <translation>Gateway </translation>
    </message>
    <message id="strtxtManagerDevSettings_073">
        <source>TCP Port </source>
        <translation>TCP-poort </translation>
    </message>
    <message id="strtxtVKTConfig_000">
        <source>Lack of action</source>
        <translation>Geen actie</translation>
    </message>
    <message id="strtxtVKTConfig_001">
        <source>Reception of data frame</source>
        <translation>Ontvangst van een dataframe</translation>
    </message>
    <message id="strtxtVKTConfig_002">
        <source>Reception of bite</source>
        <translation>Ontvangst van een byte</translation>
    </message>
    <message id="strtxtVKTConfig_003">
        <source>Recording data on SD card - start</source>
        <translation>Gegevens opslaan op SD-kaart - start</translation>
    </message>
    <message id="strtxtVKTConfig_004">
        <source>Recording data on SD card - stop</source>
        <translation>Gegevens opslaan op SD-kaart - stop</translation>
    </message>
    <message id="strtxtVKTConfig_005">
        <source>Transfering data to USB key - start</source>
        <translation>Gegevens kopiëren naar USB-stick - start</translation>
    </message>
    <message id="strtxtVKTConfig_006">
        <source>Transfering data to USB key - stop</source>
        <translation>Gegevens kopiëren naar USB-stick - stop</translation>
    </message>
    <message id="strtxtVKTConfig_007">
        <source>Setting data frame reception symbol when pressing the button</source>
        <translation>Markering voor frame-ontvangst zetten bij het indrukken van de knop</translation>
    </message>
    <message id="strtxtVKTConfig_008">
        <source>Setting the symbol - new data frame ready to be ransfered to USB</source>
        <translation>Markering zetten - nieuw dataframe klaar voor overdracht naar USB</translation>
    </message>
    <message id="strtxtVKTConfig_009">
        <source>Deleting the symbol - new data frame ready to be transfered to USB</source>
        <translation>Markering wissen - nieuw dataframe klaar voor overdracht naar USB</translation>
    </message>
    <message id="strtxtVKTConfig_010">
        <source>1st working mode - continuous recording </source>
        <translation>1e werkmodus - continue registratie </translation>
    </message>
    <message id="strtxtVKTConfig_011">
        <source>2nd working mode - recording on request/demand</source>
        <translation>2e werkmodus - registratie op aanvraag</translation>
    </message>
    <message id="strtxtVKTConfig_012">
        <source>Lack of options</source>
        <translation>Geen opties</translation>
    </message>
    <message id="strtxtVKTConfig_013">
        <source>Save all decoded data frames</source>
        <translation>Alle gedecodeerde dataframes opslaan</translation>
    </message>
    <message id="strtxtVKTConfig_014">
        <source>Always anotate RAW data </source>
        <translation>RAW-gegevens altijd vastleggen </translation>
    </message>
    <message id="strtxtVKTConfig_015">
        <source>Save RAW if decoding has failed</source>
        <translation>RAW opslaan als het decoderen mislukt</translation>
    </message>
    <message id="strtxtVKTConfig_016">
        <source>Do not interrupt work/action when alarm is on </source>
        <translation>Werking niet onderbreken bij actief alarm </translation>
    </message>
    <message id="strtxtVKTConfig_017">
        <source>False</source>
        <translation>Onwaar</translation>
    </message>
    <message id="strtxtVKTConfig_018">
        <source>True</source>
        <translation>Waar</translation>
    </message>
    <message id="strtxtVKTConfig_019">
        <source>Recording the crossing: receiving proper scale reading</source>
        <translation>Registratie van de passage: geldige weegwaarde ontvangen</translation>
    </message>
    <message id="strtxtVKTConfig_020">
        <source>Recording the crossing: marking reading as stable </source>
        <translation>Registratie van de passage: weegwaarde als stabiel gemarkeerd </translation>
    </message>
    <message id="strtxtVKTConfig_021">
        <source>Recording the crossing: exceedig the minimum value</source>
        <translation>Registratie van de passage: minimumwaarde overschreden</translation>
    </message>
    <message id="strtxtVKTConfig_022">
        <source>Recording the crossing: going below the minimum value</source>
        <translation>Registratie van de passage: onder de minimumwaarde gekomen</translation>
    </message>
    <message id="strtxtVKTConfig_023">
        <source>Recoridng the crossing: activating the alarm</source>
        <translation>Registratie van de passage: alarm ingeschakeld</translation>
    </message>
    <message id="strtxtVKTConfig_024">
        <source>Recording the crossing: deactivating the alarm </source>
        <translation>Registratie van de passage: alarm uitgeschakeld </translation>
    </message>
    <message id="strtxtVKTConfig_025">
        <source>Save first stable mass</source>
        <translation>Eerste stabiele massa opslaan</translation>
    </message>
    <message id="strtxtVKTConfig_026">
        <source>Save all stable mass</source>
        <translation>Alle stabiele massa&apos;s opslaan</translation>
    </message>
    <message id="strtxtVKTConfig_027">
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message id="strtxtVKTConfig_028">
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2</source>
        <translation>De tabel kon niet naar %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: %2</source>
        <translation>Het rekenblad %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: no room for its data</source>
        <translation>Het rekenblad %1 kon niet worden geschreven: geen ruimte voor de gegevens</translation>
    </message>
    <message>
        <source>%1: the table can be written as txt, csv or xlsx only.</source>
        <translation>%1: de tabel kan alleen als txt, csv of xlsx worden geschreven.</translation>
    </message>
    <message>
        <source>The table could not be written to stdout.</source>
        <translation>De tabel kon niet naar de standaarduitvoer worden geschreven.</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written.</source>
        <translation>Het rekenblad %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>De tabel kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>A spreadsheet can only be written to a file.</source>
        <translation>Een rekenblad kan alleen naar een bestand worden geschreven.</translation>
    </message>
</context>
<context>
    <name>TConfParameters</name>
    <message>
        <source>There is no such parameter.</source>
        <translation>Deze parameter bestaat niet.</translation>
    </message>
    <message>
        <source>%1: this parameter cannot be changed now.</source>
        <translation>%1: deze parameter kan nu niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>%1: no such value.</source>
        <translation>%1: deze waarde bestaat niet.</translation>
    </message>
    <message>
        <source>%1: the value is not a valid number.</source>
        <translation>%1: de waarde is geen geldig getal.</translation>
    </message>
    <message>
        <source>%1: the value is out of range.</source>
        <translation>%1: de waarde valt buiten het toegestane bereik.</translation>
    </message>
</context>
<context>
    <name>TConfWrite</name>
    <message>
        <source>An error occurred while writing the settings! Try writing them again.</source>
        <translation>Er is een fout opgetreden bij het schrijven van de instellingen! Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>TConfigurationWrite</name>
    <message>
        <source>This recorder&apos;s firmware version cannot be configured by this program. Nothing was sent.</source>
        <translation>Deze firmwareversie van de recorder kan met dit programma niet worden geconfigureerd. Er is niets verzonden.</translation>
    </message>
</context>
<context>
    <name>TFileCheck</name>
    <message>
        <source>The file %1 was refused: %2 holds &quot;%3&quot;, which is not a number from %4 to %5.</source>
        <translation>Het bestand %1 is geweigerd: %2 bevat &quot;%3&quot;, dat is geen getal van %4 tot %5.</translation>
    </message>
    <message>
        <source>The file %1 was refused: its root element is &lt;%2&gt;, not &lt;CONFIGURATION&gt;.</source>
        <translation>Het bestand %1 is geweigerd: het hoofdelement is &lt;%2&gt;, niet &lt;CONFIGURATION&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds the unknown group &lt;%2&gt;.</source>
        <translation>Het bestand %1 is geweigerd: het bevat de onbekende groep &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds none of the groups %2.</source>
        <translation>Het bestand %1 is geweigerd: het bevat geen van de groepen %2.</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About program</source>
        <translation>Over het programma</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Gebouwd op %1</translation>
    </message>
    <message>
        <source>Qt version %1</source>
        <translation>Qt-versie %1</translation>
    </message>
</context>
<context>
    <name>TFormAddProject</name>
    <message>
        <source>Save project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <source>Add new category (F1)</source>
        <translation>Nieuwe categorie toevoegen (F1)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save category</source>
        <translation>Categorie opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Voer een projectnaam in!</translation>
    </message>
</context>
<context>
    <name>TFormAppMessages</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>TFormChart</name>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>De afbeelding kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>the picture was not written</source>
        <translation>de afbeelding is niet geschreven</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom in a chart</source>
        <translation>Grafiek inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom out a chart</source>
        <translation>Grafiek uitzoomen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>Show all </source>
        <translation>Alles tonen </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Grafiek als afbeelding opslaan</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Data rejestracji </source>
        <translation>Registratiedatum</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bitmapbestanden (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
</context>
<context>
    <name>TFormComPortSettings</name>
    <message>
        <source>COM port</source>
        <translation>COM-poort</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stopbits</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-poort</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>TCP-verbinding</translation>
    </message>
</context>
<context>
    <name>TFormCustomCondition</name>
    <message>
        <source>Custom condition</source>
        <translation>Aangepaste voorwaarde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Startbyte</translation>
    </message>
    <message>
        <source>Enter the start byte</source>
        <translation>Voer de startbyte in</translation>
    </message>
    <message>
        <source>From the beginning the data frame</source>
        <translation>Vanaf het begin van het dataframe</translation>
    </message>
    <message>
        <source>End byte</source>
        <translation>Eindbyte</translation>
    </message>
    <message>
        <source>Enter the end byte</source>
        <translation>Voer de eindbyte in</translation>
    </message>
    <message>
        <source>To the end data frame</source>
        <translation>Tot het einde van het dataframe</translation>
    </message>
    <message>
        <source>Character code</source>
        <translation>Tekencode</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The start byte must not lie above the end byte.</source>
        <translation>De startbyte mag niet na de eindbyte liggen.</translation>
    </message>
</context>
<context>
    <name>TFormData</name>
    <message>
        <source>Managing data</source>
        <translation>Gegevens beheren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Select folder with *.vkt files</source>
        <translation>Map met *.vkt-bestanden kiezen</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Opslaan </translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Gegevens downloaden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Podziel dane</source>
        <translation>Gegevens splitsen</translation>
    </message>
    <message>
        <source>Brak rekordów</source>
        <translation>Geen records</translation>
    </message>
    <message>
        <source>Data saving...</source>
        <translation>Gegevens opslaan...</translation>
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
        <translation>Er is niets opgeslagen: &quot;%1&quot; is geen naam van een Txt-, Csv- of Excel-bestand (*.xlsx).</translation>
    </message>
    <message>
        <source>The data was saved as &quot;%1&quot;.</source>
        <translation>De gegevens zijn opgeslagen als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>bestand %1 van %2</translation>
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
        <translation>Gegevens downloaden - parameters</translation>
    </message>
    <message>
        <source>Download by date</source>
        <translation>Downloaden op datum</translation>
    </message>
    <message>
        <source>Download  last x measurements</source>
        <translation>De laatste x metingen downloaden</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Alles downloaden</translation>
    </message>
    <message>
        <source>Download from the last x minutes</source>
        <translation>De laatste x minuten downloaden</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TFormDeviceConfig</name>
    <message>
        <source>Device configuration</source>
        <translation>Apparaatconfiguratie</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>COM port settings</source>
        <translation>COM-poortinstellingen</translation>
    </message>
    <message>
        <source>Save settings </source>
        <translation>Instellingen opslaan </translation>
    </message>
    <message>
        <source>Load configuration from file</source>
        <translation>Configuratie uit bestand laden</translation>
    </message>
    <message>
        <source>Restore the default settings</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Ethernet - restore the default</source>
        <translation>Ethernet herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Device settings (*.cvkt)</source>
        <translation>Apparaatinstellingen (*.cvkt)</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Select configuration file...</source>
        <translation>Configuratiebestand kiezen...</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinding maken…</translation>
    </message>
    <message>
        <source>The configuration of this recorder cannot be edited: this program knows no configuration layout for firmware version %1.</source>
        <translation>De configuratie van deze recorder kan niet worden bewerkt: het programma kent geen configuratie-indeling voor firmwareversie %1.</translation>
    </message>
</context>
<context>
    <name>TFormFirstStart</name>
    <message>
        <source>Information </source>
        <translation>Informatie </translation>
    </message>
    <message>
        <source>Currently program contains no project for reading data. Do you want to create a new project or import the existing one?</source>
        <translation>Het programma bevat momenteel geen project om gegevens te lezen. Wilt u een nieuw project maken of een bestaand project importeren?</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Project laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TFormInfoSave</name>
    <message>
        <source>Saving data...</source>
        <translation>Gegevens worden opgeslagen...</translation>
    </message>
</context>
<context>
    <name>TFormMainVKT</name>
    <message>
        <source>Close program</source>
        <translation>Programma sluiten</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Gegevens laden</translation>
    </message>
    <message>
        <source>Managing data</source>
        <translation>Gegevens beheren</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Create new project</source>
        <translation>Nieuw project maken</translation>
    </message>
    <message>
        <source>Edit project</source>
        <translation>Project bewerken</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Project hernoemen</translation>
    </message>
    <message>
        <source>Change project name</source>
        <translation>Projectnaam wijzigen</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Project verwijderen</translation>
    </message>
    <message>
        <source>Import project</source>
        <translation>Project importeren</translation>
    </message>
    <message>
        <source>Load finished project</source>
        <translation>Kant-en-klaar project laden</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Project exporteren</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Categorie toevoegen</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Categorie verwijderen</translation>
    </message>
    <message>
        <source>Device configuration</source>
        <translation>Apparaatconfiguratie</translation>
    </message>
    <message>
        <source>Software Configuration</source>
        <translation>Softwareconfiguratie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online hulp</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alles sluiten</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Trapsgewijs</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Taal kiezen</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>Toepassingsmenu</translation>
    </message>
    <message>
        <source>Select project file...</source>
        <translation>Projectbestand selecteren...</translation>
    </message>
    <message>
        <source>Projects files (*.pvkt)</source>
        <translation>Projectbestanden (*.pvkt)</translation>
    </message>
    <message>
        <source>Export completed successfully!</source>
        <translation>Export succesvol voltooid!</translation>
    </message>
    <message>
        <source>An error occurred during the export.</source>
        <translation>Er is een fout opgetreden tijdens het exporteren.</translation>
    </message>
</context>
<context>
    <name>TFormProjRename</name>
    <message>
        <source>Change name</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Voer een projectnaam in!</translation>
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
        <translation>Actieve Id: </translation>
    </message>
    <message>
        <source>Managing projects</source>
        <translation>Projecten beheren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Column No.</source>
        <translation>Aantal kolommen</translation>
    </message>
    <message>
        <source>Set condition</source>
        <translation>Voorwaarde instellen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Voorwaarde hernoemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete condition</source>
        <translation>Voorwaarde verwijderen</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorig frame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Volgend frame</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>Set custom condition</source>
        <translation>Eigen voorwaarde instellen</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Voorwaarden</translation>
    </message>
    <message>
        <source>Value [ASCII]</source>
        <translation>Waarde [ASCII]</translation>
    </message>
    <message>
        <source>Value [HEX]</source>
        <translation>Waarde [HEX]</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Startbyte</translation>
    </message>
    <message>
        <source>Stop byte</source>
        <translation>Eindbyte</translation>
    </message>
    <message>
        <source>Number from VKT</source>
        <translation>Nummer van VKT</translation>
    </message>
    <message>
        <source>Date from VKT</source>
        <translation>Datum van VKT</translation>
    </message>
    <message>
        <source>Time from VKT</source>
        <translation>Tijd van VKT</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Podział danych</source>
        <translation>Gegevens splitsen</translation>
    </message>
    <message>
        <source>Wartości graniczne</source>
        <translation>Grenswaarden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Select the file donwloaded from VKT device...</source>
        <translation>Selecteer het van het VKT-apparaat gedownloade bestand...</translation>
    </message>
    <message>
        <source>Files vkt</source>
        <translation>VKT-bestanden</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; cannot be found; the project has not been saved.</source>
        <translation>De categorie &quot;%1&quot; is niet gevonden; het project is niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>TFormSetName</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Voorwaarde toevoegen</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Voorwaarde hernoemen</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Categorie toevoegen</translation>
    </message>
    <message>
        <source>An error occurred while adding the category (E0_CAT).</source>
        <translation>Er is een fout opgetreden bij het toevoegen van de categorie (E0_CAT).</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TFormSoftSettings</name>
    <message>
        <source>Program configuration</source>
        <translation>Programmaconfiguratie</translation>
    </message>
    <message>
        <source>Additional ports configuration</source>
        <translation>Configuratie van extra poorten</translation>
    </message>
    <message>
        <source> Network Settings </source>
        <translation> Netwerkinstellingen </translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>TCP-verbinding</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-poort</translation>
    </message>
    <message>
        <source> Com Port Settings </source>
        <translation> COM-poortinstellingen </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbits</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Set the time and date</source>
        <translation>Datum en tijd instellen</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Instellingen wijzigen</translation>
    </message>
</context>
<context>
    <name>TIniXml</name>
    <message>
        <source>The file %1 is larger than %2 MB; it is not a settings file of this program.</source>
        <translation>Het bestand %1 is groter dan %2 MB; het is geen instellingenbestand van dit programma.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Het bestand %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file %1 is nested deeper than %2 levels; it is not a settings file of this program.</source>
        <translation>Het bestand %1 is dieper dan %2 niveaus genest; het is geen instellingenbestand van dit programma.</translation>
    </message>
    <message>
        <source>%1 is not a valid XML file: %2 (line %3, column %4)</source>
        <translation>%1 is geen geldig XML-bestand: %2 (regel %3, kolom %4)</translation>
    </message>
    <message>
        <source>no document element</source>
        <translation>geen documentelement</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Het bestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Het bestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid element name.</source>
        <translation>&quot;%1&quot; is geen geldige elementnaam.</translation>
    </message>
</context>
<context>
    <name>TManagerDevSettings</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Het bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2 holds %3, which is not an entry of its list.</source>
        <translation>Het bestand %1 is geweigerd: %2 bevat %3, dat is geen item van zijn lijst.</translation>
    </message>
</context>
<context>
    <name>TManagerProgSettings</name>
    <message>
        <source>The settings file %1 cannot be read: %2

It has been kept as %3, and the program starts with new settings.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2

Het is bewaard als %3 en het programma start met nieuwe instellingen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>TManagerProjects</name>
    <message>
        <source>Enter a name!</source>
        <translation>Voer een naam in!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used: a name may not hold &quot;..&quot;, a path separator or any of the characters &lt; &gt; : &quot; | ? *, nor begin or end with a space or end with a dot.</source>
        <translation>De naam &quot;%1&quot; kan niet worden gebruikt: een naam mag geen &quot;..&quot;, padscheidingsteken of een van de tekens &lt; &gt; : &quot; | ? * bevatten, niet beginnen of eindigen met een spatie en niet eindigen met een punt.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; already exists.</source>
        <translation>De categorie &quot;%1&quot; bestaat al.</translation>
    </message>
    <message>
        <source>A project file named &quot;%1&quot; already exists in this category.</source>
        <translation>Een projectbestand met de naam &quot;%1&quot; bestaat al in deze categorie.</translation>
    </message>
    <message>
        <source>The category was not found.</source>
        <translation>De categorie is niet gevonden.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not found.</source>
        <translation>Het project &quot;%1&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>A chosen project file was not found.</source>
        <translation>Een gekozen projectbestand is niet gevonden.</translation>
    </message>
    <message>
        <source>There is no project to export.</source>
        <translation>Er is geen project om te exporteren.</translation>
    </message>
    <message>
        <source>The category folder &quot;%1&quot; does not lie inside the program&apos;s Projects folder; it is not used.</source>
        <translation>De categoriemap &quot;%1&quot; ligt niet in de map Projects van het programma; ze wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; of category &quot;%2&quot; is not a plain file name inside its category folder; it is not used.</source>
        <translation>Het projectbestand &quot;%1&quot; van categorie &quot;%2&quot; is geen gewone bestandsnaam in de categoriemap; het wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>The name is too long (%1 characters): a name may hold at most %2 characters.</source>
        <translation>De naam is te lang (%1 tekens): een naam mag hoogstens %2 tekens bevatten.</translation>
    </message>
</context>
<context>
    <name>TUseVKTFile</name>
    <message>
        <source>The data file %1 cannot be read: %2</source>
        <translation>Het gegevensbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The data file %1 holds a record (number %2) with an impossible date; the file was read up to it.</source>
        <translation>Het gegevensbestand %1 bevat een record (nummer %2) met een onmogelijke datum; het bestand is tot daar gelezen.</translation>
    </message>
</context>
</TS>
