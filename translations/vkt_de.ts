<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="strtxtAddProjCategory_001">
        <source>Enter category name!</source>
        <translation>Geben Sie den Namen der Kategorie ein!</translation>
    </message>
    <message id="strtxtAddProjCategory_002">
        <source>Enter pathname for storing projects!</source>
        <translation>Geben Sie den Pfad zum Speichern der Projekte an!</translation>
    </message>
    <message id="strtxtAddProjCategory_003">
        <source>Enter condition name!</source>
        <translation>Geben Sie den Namen der Bedingung ein!</translation>
    </message>
    <message id="strtxtAddProject_000">
        <source>Select category!</source>
        <translation>Wählen Sie eine Kategorie!</translation>
    </message>
    <message id="strtxtFormAddProjectCategory">
        <source>Select folder to save projects. </source>
        <translation>Wählen Sie den Ordner zum Speichern der Projekte. </translation>
    </message>
    <message id="strtxtManaggerProjects_000">
        <source>Project file with %1 path cannot be found.</source>
        <translation>Die Projektdatei mit dem Pfad %1 wurde nicht gefunden.</translation>
    </message>
    <message id="strtxtFormProjects_001">
        <source>Select (%1) file folder with data recorded from VKT</source>
        <translation>Wählen Sie den Ordner mit den (%1)-Dateien, die der VKT aufgezeichnet hat</translation>
    </message>
    <message id="strtxtFormProjects_002">
        <source>No %1 files found in the specified folder!</source>
        <translation>Im angegebenen Ordner wurden keine %1-Dateien gefunden!</translation>
    </message>
    <message id="strtxtFormProjects_003">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="strtxtFormProjects_004">
        <source>Select data frame excerpt to assign a new condition.</source>
        <translation>Markieren Sie einen Ausschnitt des Datenrahmens, um eine neue Bedingung zuzuweisen.</translation>
    </message>
    <message id="strtxtFormProjects_005">
        <source>No conditions found! Assign condition to save project. </source>
        <translation>Keine Bedingungen vorhanden! Weisen Sie eine Bedingung zu, um das Projekt zu speichern. </translation>
    </message>
    <message id="strtxtFormProjects_006">
        <source>Creating new project requires data from VKT recorder. If such data is available to read you can continue. Do you want to continue?</source>
        <translation>Zum Anlegen eines neuen Projekts werden Daten aus dem VKT-Rekorder benötigt. Wenn solche Daten zum Einlesen vorliegen, können Sie fortfahren. Möchten Sie fortfahren?</translation>
    </message>
    <message id="strtxtFormProjects_007">
        <source>No condition selected!</source>
        <translation>Keine Bedingung ausgewählt!</translation>
    </message>
    <message id="strtxtFormProjects_008">
        <source>Data frame change deletes all created conditions. Do you want to continue?</source>
        <translation>Beim Wechsel des Datenrahmens werden alle angelegten Bedingungen gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message id="strtxtFormProjects_009">
        <source>Number of frames: %1</source>
        <translation>Anzahl der Rahmen: %1</translation>
    </message>
    <message id="strtxtFormProjects_010">
        <source>Active data frame: %1</source>
        <translation>Aktiver Datenrahmen: %1</translation>
    </message>
    <message id="strtxtFormProjects_011">
        <source> Project has been modified. Do you want to save it?</source>
        <translation> Das Projekt wurde geändert. Möchten Sie es speichern?</translation>
    </message>
    <message id="strtxtFormMainVKT_001">
        <source>No project selected! By a single click mark project from the list above or double click on a given project.</source>
        <translation>Kein Projekt ausgewählt! Markieren Sie mit einem Klick ein Projekt in der Liste oben oder doppelklicken Sie auf das Projekt.</translation>
    </message>
    <message id="strtxtFormMainVKT_002">
        <source>Project &quot;%1&quot; already exists in the system.</source>
        <translation>Das Projekt &quot;%1&quot; ist bereits im System vorhanden.</translation>
    </message>
    <message id="strtxtFormMainVKT_003">
        <source>Project&apos;s  catalog is not assigned to any category. Select category and assign the project.</source>
        <translation>Der Projektordner ist keiner Kategorie zugeordnet. Wählen Sie eine Kategorie und ordnen Sie das Projekt zu.</translation>
    </message>
    <message id="strtxtFormMainVKT_004">
        <source>No project found to read data. Do you want to create a new project or import the existing one?</source>
        <translation>Es wurde kein Projekt zum Einlesen der Daten gefunden. Möchten Sie ein neues Projekt anlegen oder ein vorhandenes importieren?</translation>
    </message>
    <message id="strtxtFormMainVKT_005">
        <source>To enable online support download TeamViewer app - Quick Support. Do you want to download TeamViewer?</source>
        <translation>Für die Fernwartung laden Sie die App TeamViewer QuickSupport herunter. Möchten Sie TeamViewer herunterladen?</translation>
    </message>
    <message id="strtxtFormMainVKT_006">
        <source>No project selected! By a single click mark project from the list above. </source>
        <translation>Kein Projekt ausgewählt! Markieren Sie mit einem Klick ein Projekt in der Liste oben. </translation>
    </message>
    <message id="strtxtFormMainVKT_007">
        <source>Select category for imported projects</source>
        <translation>Kategorie für die importierten Projekte wählen</translation>
    </message>
    <message id="strtxtFormMainVKT_008">
        <source>Select a destination folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message id="strtxtFormMainVKT_009">
        <source>Export was selected for a given category.  All projects assign to this category will be exported. Do you want to continue?</source>
        <translation>Der Export wurde für eine ganze Kategorie gewählt. Alle Projekte dieser Kategorie werden exportiert. Möchten Sie fortfahren?</translation>
    </message>
    <message id="strtxtFormMainVKT_010">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>Keine Kategorie ausgewählt! Wählen Sie in der Liste unten die Kategorie, die Sie löschen möchten.</translation>
    </message>
    <message id="strtxtFormMainVKT_011">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>Keine Kategorie ausgewählt! Wählen Sie in der Liste unten die Kategorie, die Sie löschen möchten.</translation>
    </message>
    <message id="strtxtFormMainVKT_012">
        <source>Deleting &quot;%1&quot; category will cause permanent removal of all projets assigned to this category and there will be no further option to recover them back. Do you want to continue?</source>
        <translation>Beim Löschen der Kategorie &quot;%1&quot; werden alle ihr zugeordneten Projekte endgültig entfernt und können nicht wiederhergestellt werden. Möchten Sie fortfahren?</translation>
    </message>
    <message id="strtxtFormMainVKT_013">
        <source>No project selected! From the list below select the project you want to delete.</source>
        <translation>Kein Projekt ausgewählt! Wählen Sie in der Liste unten das Projekt, das Sie löschen möchten.</translation>
    </message>
    <message id="strtxtFormMainVKT_014">
        <source>Performing this action will cause permanent removal of &quot;%1&quot; project and there will be no further option to recover it back. Do you want to continue?</source>
        <translation>Dadurch wird das Projekt &quot;%1&quot; endgültig gelöscht und kann nicht wiederhergestellt werden. Möchten Sie fortfahren?</translation>
    </message>
    <message id="strtxtFormMainVKT_015">
        <source>Before deleting, program has to first close all open windows. Do you want to continue?</source>
        <translation>Vor dem Löschen muss das Programm alle geöffneten Fenster schließen. Möchten Sie fortfahren?</translation>
    </message>
    <message id="strtxtData_001">
        <source>Number of records </source>
        <translation>Anzahl der Datensätze </translation>
    </message>
    <message id="strtxtData_002">
        <source>Invalid number </source>
        <translation>Ungültige Zahl </translation>
    </message>
    <message id="strtxtData_003">
        <source>An error occurred while downloading the data! </source>
        <translation>Beim Herunterladen der Daten ist ein Fehler aufgetreten! </translation>
    </message>
    <message id="strtxtFormData_001">
        <source>File</source>
        <translation>Datei</translation>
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
        <translation>Uhrzeit</translation>
    </message>
    <message id="strtxtFormData_005">
        <source>Data [HEX]</source>
        <translation>Daten [HEX]</translation>
    </message>
    <message id="strtxtFormInfo_001">
        <source>Saving data...</source>
        <translation>Daten werden gespeichert...</translation>
    </message>
    <message id="strtxtFormInfo_002">
        <source>Reading data...</source>
        <translation>Daten werden gelesen...</translation>
    </message>
    <message id="strtxtFormInfo_003">
        <source>Invalid address in the field &quot;%1&quot;!</source>
        <translation>Ungültige Adresse im Feld &quot;%1&quot;!</translation>
    </message>
    <message id="strtxtFormAppMesssages_001">
        <source>Error...</source>
        <translation>Fehler...</translation>
    </message>
    <message id="strtxtFormAppMesssages_002">
        <source>Information...</source>
        <translation>Information...</translation>
    </message>
    <message id="strtxtFormAppMesssages_003">
        <source>Question...</source>
        <translation>Frage...</translation>
    </message>
    <message id="strtxtFormAppMesssages_004">
        <source>Warning...</source>
        <translation>Warnung...</translation>
    </message>
    <message id="strtxtFormChart_001">
        <source>&quot;%1&quot; parameter contains non numeric data values  - they were ommitted in chart. </source>
        <translation>Der Parameter &quot;%1&quot; enthält nicht numerische Werte - sie wurden im Diagramm ausgelassen. </translation>
    </message>
    <message id="strtxtFormDeviceConfig_001">
        <source>Lost connection with device</source>
        <translation>Verbindung zum Gerät verloren</translation>
    </message>
    <message id="strtxtFormDeviceConfig_002">
        <source>No serial ports found!</source>
        <translation>Keine seriellen Schnittstellen gefunden!</translation>
    </message>
    <message id="strtxtFormDeviceConfig_003">
        <source>Recovering default settings will cause permanent removal of current configuration. Do you want to continue?</source>
        <translation>Beim Wiederherstellen der Werkseinstellungen wird die aktuelle Konfiguration endgültig gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message id="strtxtFrameConfig_001">
        <source>0 = unlimited time</source>
        <translation>0 = unbegrenzte Zeit</translation>
    </message>
    <message id="strtxtFrameConfig_002">
        <source>Largest number of bytes in one data frame; when it is reached, the frame ends.</source>
        <translation>Größte Anzahl Bytes in einem Datenrahmen; wird sie erreicht, endet der Rahmen.</translation>
    </message>
    <message id="strtxtFrameConfig_003">
        <source>Time without a new byte after which the data frame ends.</source>
        <translation>Zeit ohne neues Byte, nach der der Datenrahmen endet.</translation>
    </message>
    <message id="strtxtFrameConfig_004">
        <source>First byte that ends a data frame [HEX].</source>
        <translation>Erstes Byte, das einen Datenrahmen beendet [HEX].</translation>
    </message>
    <message id="strtxtFrameConfig_005">
        <source>If [00] appears device will skip condition.</source>
        <translation>Bei [00] übergeht das Gerät diese Bedingung.</translation>
    </message>
    <message id="strtxtFrameConfig_006">
        <source>Second byte that ends a data frame [HEX]; used only when the first one is set.</source>
        <translation>Zweites Byte, das einen Datenrahmen beendet [HEX]; nur wirksam, wenn das erste gesetzt ist.</translation>
    </message>
    <message id="strtxtFrameConfig_007">
        <source>When a data file reaches this size, the recorder starts a new file.</source>
        <translation>Erreicht eine Datendatei diese Größe, beginnt der Rekorder eine neue Datei.</translation>
    </message>
    <message id="strtxtFrameConfig_008">
        <source>How often the LED blinks to show that the recorder works properly.</source>
        <translation>Wie oft die LED blinkt, um den ordnungsgemäßen Betrieb des Rekorders anzuzeigen.</translation>
    </message>
    <message id="strtxtFrameConfig_009">
        <source>How long the LED lights after a data frame has been received.</source>
        <translation>Wie lange die LED nach dem Empfang eines Datenrahmens leuchtet.</translation>
    </message>
    <message id="strtxtFrameConfig_010">
        <source>Continuous recording stores every received frame; recording on request stores frames only after a request.</source>
        <translation>Die kontinuierliche Aufzeichnung speichert jeden empfangenen Rahmen, die Aufzeichnung auf Anforderung nur Rahmen nach einer Anforderung.</translation>
    </message>
    <message id="strtxtFrameConfig_013">
        <source>Data frame is too large to be sent!</source>
        <translation>Der Datenrahmen ist zu groß zum Senden!</translation>
    </message>
    <message id="strtxtFrameConfig_014">
        <source>Interval at which the request frame is sent to the scale.</source>
        <translation>Intervall, in dem der Anforderungsrahmen an die Waage gesendet wird.</translation>
    </message>
    <message id="strtxtFrameConfig_015">
        <source>Pause between two copies of the data to a USB key.</source>
        <translation>Pause zwischen zwei Kopiervorgängen auf den USB-Stick.</translation>
    </message>
    <message id="strtxtFrameConfig_016">
        <source>Bytes sent to the scale as a request, in HEX separated by commas (e.g. 53,0D,0A).</source>
        <translation>Bytes, die als Anforderung an die Waage gesendet werden, in HEX durch Kommas getrennt (z. B. 53,0D,0A).</translation>
    </message>
    <message id="strtxtFrameConfig_017">
        <source>How long the LED lights after data has been saved.</source>
        <translation>Wie lange die LED nach dem Speichern der Daten leuchtet.</translation>
    </message>
    <message id="strtxtManagerDevSettings_000">
        <source>Communication port (RS 232 ) settings to record data</source>
        <translation>Einstellungen der Schnittstelle (RS 232) für die Datenaufzeichnung</translation>
    </message>
    <message id="strtxtManagerDevSettings_001">
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message id="strtxtManagerDevSettings_002">
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message id="strtxtManagerDevSettings_003">
        <source>Data frame end conditions</source>
        <translation>Endebedingungen des Datenrahmens</translation>
    </message>
    <message id="strtxtManagerDevSettings_004">
        <source>Maxiumum amount of data</source>
        <translation>Maximale Datenmenge</translation>
    </message>
    <message id="strtxtManagerDevSettings_005">
        <source>Time out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message id="strtxtManagerDevSettings_006">
        <source>End of data frame symbol - first (L)</source>
        <translation>Endezeichen des Datenrahmens - erstes (L)</translation>
    </message>
    <message id="strtxtManagerDevSettings_007">
        <source>End of data frame symbol - second (H)</source>
        <translation>Endezeichen des Datenrahmens - zweites (H)</translation>
    </message>
    <message id="strtxtManagerDevSettings_008">
        <source>Saving data...</source>
        <translation>Datenspeicherung</translation>
    </message>
    <message id="strtxtManagerDevSettings_009">
        <source>Maximum file size</source>
        <translation>Maximale Dateigröße</translation>
    </message>
    <message id="strtxtManagerDevSettings_010">
        <source>Memory data</source>
        <translation>Datum und Uhrzeit des Rekorders</translation>
    </message>
    <message id="strtxtManagerDevSettings_011">
        <source>File number</source>
        <translation>Dateinummer</translation>
    </message>
    <message id="strtxtManagerDevSettings_012">
        <source>LED diode parameters</source>
        <translation>Parameter der LED</translation>
    </message>
    <message id="strtxtManagerDevSettings_013">
        <source>Data reception</source>
        <translation>Datenempfang</translation>
    </message>
    <message id="strtxtManagerDevSettings_014">
        <source>Proper functioning</source>
        <translation>Normalbetrieb</translation>
    </message>
    <message id="strtxtManagerDevSettings_015">
        <source>Working mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="strtxtManagerDevSettings_016">
        <source>Working modes</source>
        <translation>Betriebsarten</translation>
    </message>
    <message id="strtxtManagerDevSettings_017">
        <source>VKT - information</source>
        <translation>VKT - Informationen</translation>
    </message>
    <message id="strtxtManagerDevSettings_018">
        <source>Program ID</source>
        <translation>Programm-ID</translation>
    </message>
    <message id="strtxtManagerDevSettings_019">
        <source>Program info</source>
        <translation>Programminfo</translation>
    </message>
    <message id="strtxtManagerDevSettings_020">
        <source>Program - firmware</source>
        <translation>Programm - Firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_021">
        <source>Bootloader ID</source>
        <translation>Bootloader-ID</translation>
    </message>
    <message id="strtxtManagerDevSettings_022">
        <source>Bootloader Info</source>
        <translation>Bootloader-Info</translation>
    </message>
    <message id="strtxtManagerDevSettings_023">
        <source>Bootloader - firmware</source>
        <translation>Bootloader - Firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_024">
        <source>Producer serial number</source>
        <translation>Seriennummer des Herstellers</translation>
    </message>
    <message id="strtxtManagerDevSettings_025">
        <source>Outputs control</source>
        <translation>Steuerung der Ausgänge</translation>
    </message>
    <message id="strtxtManagerDevSettings_026">
        <source>Activating output no. 1</source>
        <translation>Einschalten von Ausgang Nr. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_027">
        <source>Deactivating output no. 1</source>
        <translation>Ausschalten von Ausgang Nr. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_028">
        <source>Running time of outout no. 1</source>
        <translation>Einschaltdauer von Ausgang Nr. 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_029">
        <source>Activating output no. 2</source>
        <translation>Einschalten von Ausgang Nr. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_030">
        <source>Dectivating output no. 2</source>
        <translation>Ausschalten von Ausgang Nr. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_031">
        <source>Running time of outout no. 2</source>
        <translation>Einschaltdauer von Ausgang Nr. 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_032">
        <source>Actions activating input no. 1</source>
        <translation>Ereignisse, die Ausgang Nr. 1 einschalten</translation>
    </message>
    <message id="strtxtManagerDevSettings_033">
        <source>Actions deactivating input no. 1</source>
        <translation>Ereignisse, die Ausgang Nr. 1 ausschalten</translation>
    </message>
    <message id="strtxtManagerDevSettings_034">
        <source>Actions activating input no. 2</source>
        <translation>Ereignisse, die Ausgang Nr. 2 einschalten</translation>
    </message>
    <message id="strtxtManagerDevSettings_035">
        <source>Actions deactivating input no. 2</source>
        <translation>Ereignisse, die Ausgang Nr. 2 ausschalten</translation>
    </message>
    <message id="strtxtManagerDevSettings_036">
        <source>Configuring OUT1 output</source>
        <translation>Konfiguration des Ausgangs OUT1</translation>
    </message>
    <message id="strtxtManagerDevSettings_037">
        <source>Configuring OUT2 output</source>
        <translation>Konfiguration des Ausgangs OUT2</translation>
    </message>
    <message id="strtxtManagerDevSettings_038">
        <source>Additinal</source>
        <translation>Zusätzlich</translation>
    </message>
    <message id="strtxtManagerDevSettings_039">
        <source>Break in recording</source>
        <translation>Aufzeichnungspause</translation>
    </message>
    <message id="strtxtManagerDevSettings_040">
        <source>Recording with time interval</source>
        <translation>Aufzeichnung im Zeitintervall</translation>
    </message>
    <message id="strtxtManagerDevSettings_041">
        <source>Request to be send</source>
        <translation>Zu sendende Anforderung</translation>
    </message>
    <message id="strtxtManagerDevSettings_042">
        <source>Time interval</source>
        <translation>Zeitintervall</translation>
    </message>
    <message id="strtxtManagerDevSettings_043">
        <source>Data frame with request [HEX]</source>
        <translation>Datenrahmen mit Anforderung [HEX]</translation>
    </message>
    <message id="strtxtManagerDevSettings_044">
        <source>0: scanf</source>
        <translation>0: scanf</translation>
    </message>
    <message id="strtxtManagerDevSettings_045">
        <source>Received data frames (RAW)</source>
        <translation>Empfangene Datenrahmen (RAW)</translation>
    </message>
    <message id="strtxtManagerDevSettings_046">
        <source>Displaying scale reading </source>
        <translation>Anzeige des Wägewerts </translation>
    </message>
    <message id="strtxtManagerDevSettings_047">
        <source>Recording vehicle crossing a scale</source>
        <translation>Aufzeichnung der Fahrzeugüberfahrt über die Waage</translation>
    </message>
    <message id="strtxtManagerDevSettings_048">
        <source>Recording the crossing</source>
        <translation>Aufzeichnung der Überfahrt</translation>
    </message>
    <message id="strtxtManagerDevSettings_049">
        <source>Data frame condition - data frame beginning </source>
        <translation>Rahmenbedingung - Anfang des Datenrahmens </translation>
    </message>
    <message id="strtxtManagerDevSettings_050">
        <source>Data frame condition - data frame end</source>
        <translation>Rahmenbedingung - Ende des Datenrahmens</translation>
    </message>
    <message id="strtxtManagerDevSettings_051">
        <source>Decoding method</source>
        <translation>Dekodierverfahren</translation>
    </message>
    <message id="strtxtManagerDevSettings_052">
        <source>Decoding format</source>
        <translation>Dekodierformat</translation>
    </message>
    <message id="strtxtManagerDevSettings_053">
        <source>Weight value multiplier</source>
        <translation>Multiplikator des Gewichtswerts</translation>
    </message>
    <message id="strtxtManagerDevSettings_054">
        <source>Save to a file - item type</source>
        <translation>Speichern in Datei - Satzart</translation>
    </message>
    <message id="strtxtManagerDevSettings_055">
        <source>Save to a file - further options</source>
        <translation>Speichern in Datei - weitere Optionen</translation>
    </message>
    <message id="strtxtManagerDevSettings_056">
        <source>Minimum reading </source>
        <translation>Mindestanzeige </translation>
    </message>
    <message id="strtxtManagerDevSettings_057">
        <source>Stability - time</source>
        <translation>Stillstand - Zeit</translation>
    </message>
    <message id="strtxtManagerDevSettings_058">
        <source>Stability - number of frames</source>
        <translation>Stillstand - Anzahl der Rahmen</translation>
    </message>
    <message id="strtxtManagerDevSettings_059">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="strtxtManagerDevSettings_060">
        <source>Activating while reading </source>
        <translation>Einschalten ab Anzeige </translation>
    </message>
    <message id="strtxtManagerDevSettings_061">
        <source>Deactivation when going below/descend</source>
        <translation>Ausschalten beim Unterschreiten</translation>
    </message>
    <message id="strtxtManagerDevSettings_062">
        <source>Minimum frame capacity</source>
        <translation>Mindestlänge des Rahmens</translation>
    </message>
    <message id="strtxtManagerDevSettings_063">
        <source>Bytes to be deleted from the beginning of a data frame</source>
        <translation>Am Anfang des Datenrahmens zu entfernende Bytes</translation>
    </message>
    <message id="strtxtManagerDevSettings_064">
        <source>Bytes to be deleted from the end of a data frame</source>
        <translation>Am Ende des Datenrahmens zu entfernende Bytes</translation>
    </message>
    <message id="strtxtManagerDevSettings_065">
        <source>Data save</source>
        <translation>Datenspeicherung</translation>
    </message>
    <message id="strtxtManagerDevSettings_067">
        <source>Min mass between stable</source>
        <translation>Mindestmasse zwischen stabilen Wägungen</translation>
    </message>
    <message id="strtxtManagerDevSettings_068">
        <source>Additional COM Port</source>
        <translation>Zusätzliche COM-Schnittstelle</translation>
    </message>
    <message id="strtxtManagerDevSettings_069">
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message id="strtxtManagerDevSettings_070">
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="strtxtManagerDevSettings_071">
        <source>Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message id="strtxtManagerDevSettings_072">
        <source>Gate </source>
        <translation>Gateway </translation>
    </message>
    <message id="strtxtManagerDevSettings_073">
        <source>TCP Port </source>
        <translation>TCP-Port </translation>
    </message>
    <message id="strtxtVKTConfig_000">
        <source>Lack of action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message id="strtxtVKTConfig_001">
        <source>Reception of data frame</source>
        <translation>Empfang eines Datenrahmens</translation>
    </message>
    <message id="strtxtVKTConfig_002">
        <source>Reception of bite</source>
        <translation>Empfang eines Bytes</translation>
    </message>
    <message id="strtxtVKTConfig_003">
        <source>Recording data on SD card - start</source>
        <translation>Speichern der Daten auf SD-Karte - Start</translation>
    </message>
    <message id="strtxtVKTConfig_004">
        <source>Recording data on SD card - stop</source>
        <translation>Speichern der Daten auf SD-Karte - Stopp</translation>
    </message>
    <message id="strtxtVKTConfig_005">
        <source>Transfering data to USB key - start</source>
        <translation>Übertragen der Daten auf USB-Stick - Start</translation>
    </message>
    <message id="strtxtVKTConfig_006">
        <source>Transfering data to USB key - stop</source>
        <translation>Übertragen der Daten auf USB-Stick - Stopp</translation>
    </message>
    <message id="strtxtVKTConfig_007">
        <source>Setting data frame reception symbol when pressing the button</source>
        <translation>Setzen der Markierung für den Rahmenempfang bei Tastendruck</translation>
    </message>
    <message id="strtxtVKTConfig_008">
        <source>Setting the symbol - new data frame ready to be ransfered to USB</source>
        <translation>Setzen der Markierung - neuer Datenrahmen bereit zur Übertragung auf USB</translation>
    </message>
    <message id="strtxtVKTConfig_009">
        <source>Deleting the symbol - new data frame ready to be transfered to USB</source>
        <translation>Löschen der Markierung - neuer Datenrahmen bereit zur Übertragung auf USB</translation>
    </message>
    <message id="strtxtVKTConfig_010">
        <source>1st working mode - continuous recording </source>
        <translation>1. Betriebsart - kontinuierliche Aufzeichnung </translation>
    </message>
    <message id="strtxtVKTConfig_011">
        <source>2nd working mode - recording on request/demand</source>
        <translation>2. Betriebsart - Aufzeichnung auf Anforderung</translation>
    </message>
    <message id="strtxtVKTConfig_012">
        <source>Lack of options</source>
        <translation>Keine Optionen</translation>
    </message>
    <message id="strtxtVKTConfig_013">
        <source>Save all decoded data frames</source>
        <translation>Alle dekodierten Datenrahmen speichern</translation>
    </message>
    <message id="strtxtVKTConfig_014">
        <source>Always anotate RAW data </source>
        <translation>RAW-Daten immer mitschreiben </translation>
    </message>
    <message id="strtxtVKTConfig_015">
        <source>Save RAW if decoding has failed</source>
        <translation>RAW speichern, wenn die Dekodierung fehlschlägt</translation>
    </message>
    <message id="strtxtVKTConfig_016">
        <source>Do not interrupt work/action when alarm is on </source>
        <translation>Betrieb bei aktivem Alarm nicht unterbrechen </translation>
    </message>
    <message id="strtxtVKTConfig_017">
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message id="strtxtVKTConfig_018">
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message id="strtxtVKTConfig_019">
        <source>Recording the crossing: receiving proper scale reading</source>
        <translation>Aufzeichnung der Überfahrt: gültiger Wägewert empfangen</translation>
    </message>
    <message id="strtxtVKTConfig_020">
        <source>Recording the crossing: marking reading as stable </source>
        <translation>Aufzeichnung der Überfahrt: Wägewert als stabil markiert </translation>
    </message>
    <message id="strtxtVKTConfig_021">
        <source>Recording the crossing: exceedig the minimum value</source>
        <translation>Aufzeichnung der Überfahrt: Mindestwert überschritten</translation>
    </message>
    <message id="strtxtVKTConfig_022">
        <source>Recording the crossing: going below the minimum value</source>
        <translation>Aufzeichnung der Überfahrt: Mindestwert unterschritten</translation>
    </message>
    <message id="strtxtVKTConfig_023">
        <source>Recoridng the crossing: activating the alarm</source>
        <translation>Aufzeichnung der Überfahrt: Alarm eingeschaltet</translation>
    </message>
    <message id="strtxtVKTConfig_024">
        <source>Recording the crossing: deactivating the alarm </source>
        <translation>Aufzeichnung der Überfahrt: Alarm ausgeschaltet </translation>
    </message>
    <message id="strtxtVKTConfig_025">
        <source>Save first stable mass</source>
        <translation>Erste stabile Masse speichern</translation>
    </message>
    <message id="strtxtVKTConfig_026">
        <source>Save all stable mass</source>
        <translation>Alle stabilen Massen speichern</translation>
    </message>
    <message id="strtxtVKTConfig_027">
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message id="strtxtVKTConfig_028">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2</source>
        <translation>Die Tabelle konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: %2</source>
        <translation>Die Tabellenkalkulationsdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: no room for its data</source>
        <translation>Die Tabellenkalkulationsdatei %1 konnte nicht geschrieben werden: kein Platz für die Daten</translation>
    </message>
    <message>
        <source>%1: the table can be written as txt, csv or xlsx only.</source>
        <translation>%1: Die Tabelle kann nur als txt, csv oder xlsx geschrieben werden.</translation>
    </message>
    <message>
        <source>The table could not be written to stdout.</source>
        <translation>Die Tabelle konnte nicht auf die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written.</source>
        <translation>Die Tabellenkalkulationsdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Die Tabelle konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A spreadsheet can only be written to a file.</source>
        <translation>Eine Tabellenkalkulationsdatei kann nur in eine Datei geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TConfParameters</name>
    <message>
        <source>There is no such parameter.</source>
        <translation>Diesen Parameter gibt es nicht.</translation>
    </message>
    <message>
        <source>%1: this parameter cannot be changed now.</source>
        <translation>%1: Dieser Parameter kann jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1: no such value.</source>
        <translation>%1: Diesen Wert gibt es nicht.</translation>
    </message>
    <message>
        <source>%1: the value is not a valid number.</source>
        <translation>%1: Der Wert ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>%1: the value is out of range.</source>
        <translation>%1: Der Wert liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
</context>
<context>
    <name>TConfWrite</name>
    <message>
        <source>An error occurred while writing the settings! Try writing them again.</source>
        <translation>Beim Schreiben der Einstellungen ist ein Fehler aufgetreten! Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TConfigurationWrite</name>
    <message>
        <source>This recorder&apos;s firmware version cannot be configured by this program. Nothing was sent.</source>
        <translation>Diese Firmwareversion des Rekorders kann mit diesem Programm nicht konfiguriert werden. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>TFileCheck</name>
    <message>
        <source>The file %1 was refused: %2 holds &quot;%3&quot;, which is not a number from %4 to %5.</source>
        <translation>Die Datei %1 wurde abgelehnt: %2 enthält &quot;%3&quot;, das ist keine Zahl von %4 bis %5.</translation>
    </message>
    <message>
        <source>The file %1 was refused: its root element is &lt;%2&gt;, not &lt;CONFIGURATION&gt;.</source>
        <translation>Die Datei %1 wurde abgelehnt: ihr Wurzelelement ist &lt;%2&gt;, nicht &lt;CONFIGURATION&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds the unknown group &lt;%2&gt;.</source>
        <translation>Die Datei %1 wurde abgelehnt: sie enthält die unbekannte Gruppe &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds none of the groups %2.</source>
        <translation>Die Datei %1 wurde abgelehnt: sie enthält keine der Gruppen %2.</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Qt version %1</source>
        <translation>Qt-Version %1</translation>
    </message>
</context>
<context>
    <name>TFormAddProject</name>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Add new category (F1)</source>
        <translation>Neue Kategorie hinzufügen (F1)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save category</source>
        <translation>Kategorie speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Projektnamen eingeben!</translation>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TFormChart</name>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the picture was not written</source>
        <translation>das Bild wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in a chart</source>
        <translation>Diagramm vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out a chart</source>
        <translation>Diagramm verkleinern</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles anzeigen</translation>
    </message>
    <message>
        <source>Show all </source>
        <translation>Alles anzeigen </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Data rejestracji </source>
        <translation>Registrierungsdatum</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
</context>
<context>
    <name>TFormComPortSettings</name>
    <message>
        <source>COM port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>TCP-Verbindung</translation>
    </message>
</context>
<context>
    <name>TFormCustomCondition</name>
    <message>
        <source>Custom condition</source>
        <translation>Benutzerdefinierte Bedingung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Startbyte</translation>
    </message>
    <message>
        <source>Enter the start byte</source>
        <translation>Startbyte eingeben</translation>
    </message>
    <message>
        <source>From the beginning the data frame</source>
        <translation>Vom Anfang des Datenrahmens</translation>
    </message>
    <message>
        <source>End byte</source>
        <translation>Endbyte</translation>
    </message>
    <message>
        <source>Enter the end byte</source>
        <translation>Endbyte eingeben</translation>
    </message>
    <message>
        <source>To the end data frame</source>
        <translation>Bis zum Ende des Datenrahmens</translation>
    </message>
    <message>
        <source>Character code</source>
        <translation>Zeichencode</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The start byte must not lie above the end byte.</source>
        <translation>Das Startbyte darf nicht hinter dem Endbyte liegen.</translation>
    </message>
</context>
<context>
    <name>TFormData</name>
    <message>
        <source>Managing data</source>
        <translation>Daten verwalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Select folder with *.vkt files</source>
        <translation>Ordner mit *.vkt-Dateien wählen</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern </translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Daten herunterladen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Podziel dane</source>
        <translation>Daten aufteilen</translation>
    </message>
    <message>
        <source>Brak rekordów</source>
        <translation>Keine Datensätze</translation>
    </message>
    <message>
        <source>Data saving...</source>
        <translation>Daten speichern...</translation>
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
        <translation>Nichts wurde gespeichert: &quot;%1&quot; ist kein Name einer Txt-, Csv- oder Excel-Datei (*.xlsx).</translation>
    </message>
    <message>
        <source>The data was saved as &quot;%1&quot;.</source>
        <translation>Die Daten wurden als &quot;%1&quot; gespeichert.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <source>records: %1</source>
        <translation>Datensätze: %1</translation>
    </message>
</context>
<context>
    <name>TFormDataParams</name>
    <message>
        <source>Download data - parameters</source>
        <translation>Daten herunterladen - Parameter</translation>
    </message>
    <message>
        <source>Download by date</source>
        <translation>Nach Datum herunterladen</translation>
    </message>
    <message>
        <source>Download  last x measurements</source>
        <translation>Die letzten x Messungen herunterladen</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>Download from the last x minutes</source>
        <translation>Die letzten x Minuten herunterladen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFormDeviceConfig</name>
    <message>
        <source>Device configuration</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>COM port settings</source>
        <translation>COM-Port-Einstellungen</translation>
    </message>
    <message>
        <source>Save settings </source>
        <translation>Einstellungen speichern </translation>
    </message>
    <message>
        <source>Load configuration from file</source>
        <translation>Konfiguration aus Datei laden</translation>
    </message>
    <message>
        <source>Restore the default settings</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Ethernet - restore the default</source>
        <translation>Ethernet zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Device settings (*.cvkt)</source>
        <translation>Geräteeinstellungen (*.cvkt)</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Select configuration file...</source>
        <translation>Konfigurationsdatei auswählen...</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>The configuration of this recorder cannot be edited: this program knows no configuration layout for firmware version %1.</source>
        <translation>Die Konfiguration dieses Rekorders kann nicht bearbeitet werden: Für die Firmware-Version %1 kennt das Programm kein Konfigurationsformat.</translation>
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
        <translation>Das Programm enthält derzeit kein Projekt zum Lesen von Daten. Möchten Sie ein neues Projekt anlegen oder ein vorhandenes importieren?</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFormInfoSave</name>
    <message>
        <source>Saving data...</source>
        <translation>Daten werden gespeichert...</translation>
    </message>
</context>
<context>
    <name>TFormMainVKT</name>
    <message>
        <source>Close program</source>
        <translation>Programm schließen</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Daten laden</translation>
    </message>
    <message>
        <source>Managing data</source>
        <translation>Daten verwalten</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Create new project</source>
        <translation>Neues Projekt anlegen</translation>
    </message>
    <message>
        <source>Edit project</source>
        <translation>Projekt bearbeiten</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <source>Change project name</source>
        <translation>Projektnamen ändern</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Import project</source>
        <translation>Projekt importieren</translation>
    </message>
    <message>
        <source>Load finished project</source>
        <translation>Fertiges Projekt laden</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Projekt exportieren</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Device configuration</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Software Configuration</source>
        <translation>Softwarekonfiguration</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>Anwendungsmenü</translation>
    </message>
    <message>
        <source>Select project file...</source>
        <translation>Projektdatei auswählen...</translation>
    </message>
    <message>
        <source>Projects files (*.pvkt)</source>
        <translation>Projektdateien (*.pvkt)</translation>
    </message>
    <message>
        <source>Export completed successfully!</source>
        <translation>Export erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>An error occurred during the export.</source>
        <translation>Beim Export ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TFormProjRename</name>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Projektnamen eingeben!</translation>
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
        <translation>Aktive Id: </translation>
    </message>
    <message>
        <source>Managing projects</source>
        <translation>Projektverwaltung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Column No.</source>
        <translation>Spaltenanzahl</translation>
    </message>
    <message>
        <source>Set condition</source>
        <translation>Bedingung festlegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Bedingung umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete condition</source>
        <translation>Bedingung löschen</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorheriger Rahmen</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nächster Rahmen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Set custom condition</source>
        <translation>Eigene Bedingung festlegen</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Value [ASCII]</source>
        <translation>Wert [ASCII]</translation>
    </message>
    <message>
        <source>Value [HEX]</source>
        <translation>Wert [HEX]</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Startbyte</translation>
    </message>
    <message>
        <source>Stop byte</source>
        <translation>Endbyte</translation>
    </message>
    <message>
        <source>Number from VKT</source>
        <translation>Nummer aus VKT</translation>
    </message>
    <message>
        <source>Date from VKT</source>
        <translation>Datum aus VKT</translation>
    </message>
    <message>
        <source>Time from VKT</source>
        <translation>Uhrzeit aus VKT</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Podział danych</source>
        <translation>Datenaufteilung</translation>
    </message>
    <message>
        <source>Wartości graniczne</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Select the file donwloaded from VKT device...</source>
        <translation>Wählen Sie die vom VKT-Gerät heruntergeladene Datei...</translation>
    </message>
    <message>
        <source>Files vkt</source>
        <translation>VKT-Dateien</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; cannot be found; the project has not been saved.</source>
        <translation>Die Kategorie „%1“ wurde nicht gefunden; das Projekt wurde nicht gespeichert.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Bedingung hinzufügen</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Bedingung umbenennen</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>An error occurred while adding the category (E0_CAT).</source>
        <translation>Beim Hinzufügen der Kategorie ist ein Fehler aufgetreten (E0_CAT).</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFormSoftSettings</name>
    <message>
        <source>Program configuration</source>
        <translation>Programmkonfiguration</translation>
    </message>
    <message>
        <source>Additional ports configuration</source>
        <translation>Konfiguration der zusätzlichen Ports</translation>
    </message>
    <message>
        <source> Network Settings </source>
        <translation> Netzwerkeinstellungen </translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>TCP-Verbindung</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source> Com Port Settings </source>
        <translation> COM-Port-Einstellungen </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Set the time and date</source>
        <translation>Datum und Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
</context>
<context>
    <name>TIniXml</name>
    <message>
        <source>The file %1 is larger than %2 MB; it is not a settings file of this program.</source>
        <translation>Die Datei %1 ist größer als %2 MB; sie ist keine Einstellungsdatei dieses Programms.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is nested deeper than %2 levels; it is not a settings file of this program.</source>
        <translation>Die Datei %1 ist tiefer als %2 Ebenen verschachtelt; sie ist keine Einstellungsdatei dieses Programms.</translation>
    </message>
    <message>
        <source>%1 is not a valid XML file: %2 (line %3, column %4)</source>
        <translation>%1 ist keine gültige XML-Datei: %2 (Zeile %3, Spalte %4)</translation>
    </message>
    <message>
        <source>no document element</source>
        <translation>kein Dokumentelement</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid element name.</source>
        <translation>&quot;%1&quot; ist kein gültiger Elementname.</translation>
    </message>
</context>
<context>
    <name>TManagerDevSettings</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2 holds %3, which is not an entry of its list.</source>
        <translation>Die Datei %1 wurde abgelehnt: %2 enthält %3, das ist kein Eintrag seiner Liste.</translation>
    </message>
</context>
<context>
    <name>TManagerProgSettings</name>
    <message>
        <source>The settings file %1 cannot be read: %2

It has been kept as %3, and the program starts with new settings.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2

Sie wurde als %3 aufbewahrt, und das Programm startet mit neuen Einstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>TManagerProjects</name>
    <message>
        <source>Enter a name!</source>
        <translation>Namen eingeben!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used: a name may not hold &quot;..&quot;, a path separator or any of the characters &lt; &gt; : &quot; | ? *, nor begin or end with a space or end with a dot.</source>
        <translation>Der Name „%1“ kann nicht verwendet werden: Ein Name darf weder „..“ noch ein Pfadtrennzeichen noch eines der Zeichen &lt; &gt; : &quot; | ? * enthalten, nicht mit einem Leerzeichen beginnen oder enden und nicht mit einem Punkt enden.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; already exists.</source>
        <translation>Die Kategorie „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>A project file named &quot;%1&quot; already exists in this category.</source>
        <translation>Eine Projektdatei namens „%1“ existiert in dieser Kategorie bereits.</translation>
    </message>
    <message>
        <source>The category was not found.</source>
        <translation>Die Kategorie wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not found.</source>
        <translation>Das Projekt &quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>A chosen project file was not found.</source>
        <translation>Eine gewählte Projektdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no project to export.</source>
        <translation>Es gibt kein Projekt zum Exportieren.</translation>
    </message>
    <message>
        <source>The category folder &quot;%1&quot; does not lie inside the program&apos;s Projects folder; it is not used.</source>
        <translation>Der Kategorieordner &quot;%1&quot; liegt nicht im Ordner Projects des Programms; er wird nicht verwendet.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; of category &quot;%2&quot; is not a plain file name inside its category folder; it is not used.</source>
        <translation>Die Projektdatei &quot;%1&quot; der Kategorie &quot;%2&quot; ist kein einfacher Dateiname im Kategorieordner; sie wird nicht verwendet.</translation>
    </message>
    <message>
        <source>The name is too long (%1 characters): a name may hold at most %2 characters.</source>
        <translation>Der Name ist zu lang (%1 Zeichen): Ein Name darf höchstens %2 Zeichen haben.</translation>
    </message>
</context>
<context>
    <name>TUseVKTFile</name>
    <message>
        <source>The data file %1 cannot be read: %2</source>
        <translation>Die Datendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The data file %1 holds a record (number %2) with an impossible date; the file was read up to it.</source>
        <translation>Die Datendatei %1 enthält einen Datensatz (Nummer %2) mit einem unmöglichen Datum; die Datei wurde bis dorthin gelesen.</translation>
    </message>
</context>
</TS>
