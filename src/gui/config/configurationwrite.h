#pragma once

class TVkktTrans;

// Queues the whole configuration block on the link. For a firmware version the program has no
// write layout for, it tells the user, sends nothing and reads the recorder's configuration back
// (the record may already hold the refused value). True when the write was queued.
bool QueueConfigurationWriteOrRefuse(TVkktTrans &link);
