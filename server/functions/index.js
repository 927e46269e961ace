const { onCall } = require("firebase-functions/v2/https");

// Unix time in whole seconds. The game writes no cloud save in a run until it has had this answer.
exports.getServerTime = onCall(() => ({ value: Math.floor(Date.now() / 1000) }));
