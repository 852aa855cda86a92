// The page of the sandbox wallet. The app names an operation in the address's fragment, and the page answers once, by
// going to tallowgrin://result. Any page that does the same can take this one's place.
"use strict";

const [, action, query] = location.hash.match(/^#?([^?]*)\??(.*)$/);
const route = new URLSearchParams(query);
const host = new URLSearchParams(window.tallowgrinHost);

const element = (id) => document.getElementById(id);
const value = (name) => route.get(name) ?? "";
const list = (name) => value(name).split(",").filter(Boolean);

function answer(envelope) {
  const bytes = new TextEncoder().encode(JSON.stringify(envelope));
  const payload = encodeURIComponent(btoa(String.fromCharCode(...bytes)));
  location.href = `tallowgrin://result?action=${encodeURIComponent(action)}&payload=${payload}`;
}

// Gives the sandbox's envelope, and never throws.
async function call(request) {
  try {
    const response = await fetch(host.get("sandboxUrl") + action, {method: "POST", body: JSON.stringify(request)});
    return await response.json();
  } catch {
    return {error: "The wallet server cannot be reached."};
  }
}

function addDetail(name, text, className = "") {
  element("details").append(Object.assign(document.createElement("dt"), {textContent: name}),
                            Object.assign(document.createElement("dd"), {textContent: text, className}));
}

// A refusal is shown, so that the player can try again or reject.
async function approve(request) {
  element("approve").disabled = element("reject").disabled = true;
  element("problem").textContent = "";
  const account = element("account").value.trim().toLowerCase().replace(/(\.wam)?$/, ".wam");
  const envelope = await call({...request, userAccount: account, passphrase: element("passphrase").value});
  if (!envelope.error) return answer(envelope);

  element("problem").textContent = envelope.error;
  element("approve").disabled = element("reject").disabled = false;
  element("passphrase").select();
}

function ask({title, summary = "", button, signer = "", request}) {
  element("title").textContent = title;
  element("summary").textContent = summary;
  element("approve").textContent = button;
  element("account").value = signer.replace(/\.wam$/, "");
  if (signer) element("passphrase").placeholder = "Signs this transfer";
  element("account").readOnly = Boolean(signer);
  element("reject").onclick = () => answer({error: "User rejected the request"});
  document.forms[0].onsubmit = (event) => {
    event.preventDefault();
    approve(request);
  };
  document.querySelector("main").hidden = false;
  element(signer ? "passphrase" : "account").focus();
}

function askToTransfer(title, request) {
  addDetail("To", value("toAccount"));
  addDetail("Memo", value("memoContent") || "None");
  ask({
    title,
    button: "Approve",
    signer: host.get("userAccount") ?? "",
    request: {...request, toAccount: value("toAccount"), memo: value("memoContent")},
  });
}

const operations = new Map(Object.entries({
  authenticate() {
    addDetail("The app will see", "Your name and balances");
    addDetail("It cannot", "Spend without asking");
    ask({
      title: "Log in to your wallet",
      summary: "New here? Pick any name and passphrase. Your wallet comes with play WAX and a few NFTs.",
      button: "Log in",
      request: {tokenContracts: list("tokenContracts")},
    });
  },

  async refreshBalance() {
    answer(await call({userAccount: value("userAccount"), tokenContract: value("tokenContract")}));
  },

  transferToken() {
    addDetail("Amount", `${value("amount")} ${value("symbol")}`, "amount");
    addDetail("Contract", value("tokenContract"));
    askToTransfer("Approve this payment?",
                  {amount: Number(value("amount")), tokenContract: value("tokenContract"), symbol: value("symbol")});
  },

  transferNFT() {
    const assetIds = list("assetIds");
    addDetail("Amount", assetIds.length === 1 ? "1 NFT" : `${assetIds.length} NFTs`, "amount");
    addDetail("Asset", assetIds.map((id) => `#${id}`).join(", "));
    askToTransfer("Approve this transfer?", {assetIds});
  },
}));

if (operations.has(action)) {
  operations.get(action)();
} else {
  answer({error: `Unknown operation: ${action}`});
}
