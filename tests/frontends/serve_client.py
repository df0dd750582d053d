#!/usr/bin/env python3
"""A front end in another language: computes the salaried example through
`rudoru21 serve` with the standard library only, checks that every line of
the return form matches what `rudoru21 compute` prints for the same return,
and that bad requests get JSON-RPC errors while the server goes on.

usage: serve_client.py RUDORU21 EXAMPLE.json
"""
import json
import os
import subprocess
import sys
import tempfile

REQUEST_CAP = 1024 * 1024

# Form A lines of the rows the example enters by hand, and the refund line.
SOCIAL_INSURANCE_LINE = 15
LIFE_INSURANCE_LINE = 17
REFUND_LINE = 43
FORM_A_LINES = 49
SALARY_KIND = 6
DEFAULT_GROUP = 1


class RpcError(Exception):
    def __init__(self, error):
        super().__init__(f"{error['code']}: {error['message']}")
        self.code = error["code"]
        self.message = error["message"]


class Server:
    """One `rudoru21 serve` process: a request per line, a response per line."""

    def __init__(self, command, root):
        self.process = subprocess.Popen([command, "serve", "--root", root], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.next_id = 1

    def send_line(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise AssertionError("the server ended")
        return json.loads(answer)

    def request(self, method, **params):
        self.next_id += 1
        response = self.send_line(json.dumps({"jsonrpc": "2.0", "method": method, "params": params,
                                              "id": self.next_id}, ensure_ascii=False))
        check(response.get("id") == self.next_id, f"response id of {method}: {response}")
        if "error" in response:
            raise RpcError(response["error"])
        return response["result"]

    def create(self, cls):
        return self.request("create", **{"class": cls})["object"]

    def get(self, obj, name, *args):
        return self.request("get", object=obj, name=name, args=list(args))

    def set(self, obj, name, *args, value):
        self.request("set", object=obj, name=name, args=list(args), value=value)

    def call(self, obj, name, *args):
        return self.request("call", object=obj, name=name, args=list(args))

    def close(self):
        self.process.stdin.close()
        check(self.process.wait(timeout=30) == 0, "serve exit status")


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def expect_error(server, line, code, what):
    response = server.send_line(line)
    check("error" in response, f"{what}: no error in {response}")
    check(response["error"]["code"] == code, f"{what}: code {response['error']['code']}, expected {code}")
    return response["error"]


def run(command, args):
    subprocess.run([command] + args, check=True, stdout=subprocess.DEVNULL)


def computed_by_command(command, example, work):
    root = os.path.join(work, "compute")
    run(command, ["setup", "--root", root])
    out = subprocess.run([command, "compute", example, "--root", root, "--json"], check=True,
                         capture_output=True, text=True, encoding="utf-8").stdout
    return json.loads(out)


def compute_through_serve(server, example):
    """The road a front end walks: start-up, data file, group, taxpayer, the
    return claimed and loaded, the entries, CalculateAB, save, release."""
    taxpayer_in = example["taxpayer"]
    entry = example["breakdown"][0]

    sys_ = server.create("RUDORU21.CSYS")
    check(server.call(sys_, "Initial") == 0, "CSYS.Initial")
    check(server.call(sys_, "LogRead", None)["value"] == 0, "CSYS.LogRead")
    db = server.create("CDB")
    check(server.call(db, "Initial", {"object": sys_}) == 0, "CDB.Initial")
    check(server.call(db, "DBOpen") == 0, "CDB.DBOpen")

    group = server.create("CGroupT")
    check(server.call(group, "ChkAndAdj") >= 0, "CGroupT.ChkAndAdj")
    server.set(group, "GroupID", value=DEFAULT_GROUP)
    check(server.call(group, "Create") == 1, "CGroupT.Create")

    taxpayer = server.create("CKumiaiT")
    server.call(taxpayer, "Clear")
    server.set(taxpayer, "KumiaiNo", value=taxpayer_in["number"])
    found = server.call(taxpayer, "Create")
    server.set(taxpayer, "UserName", value=taxpayer_in["name"])
    server.set(taxpayer, "BirthDay", value=taxpayer_in["birthday"])
    server.set(taxpayer, "B_Type", value=0)
    check(server.call(taxpayer, "Insert" if found == 0 else "Save") == 0, "taxpayer stored")
    check(server.get(taxpayer, "BirthDay") == taxpayer_in["birthday"], "dates come back as ISO text")

    ret = server.create("CDeclarationT")
    server.set(ret, "KumiaiID", value=server.get(taxpayer, "KumiaiID"))
    server.set(ret, "DecYear", value=server.get(sys_, "ReportYear"))
    server.set(ret, "UsedFlg", value=True)
    found = server.call(ret, "Create")
    check(found >= 0, f"CDeclarationT.Create gave {found}")
    if found == 0:
        server.set(ret, "B_Type", value=0)
        check(server.call(ret, "Insert") == 0, "CDeclarationT.Insert")
    dec_id = server.get(ret, "DeclarationID")
    try:
        check(server.call(ret, "CreateAllData") != -1, "CDeclarationT.CreateAllData")

        # The salary statement on the income breakdown, as the entry screen takes it.
        breakdown = server.create("CSyotokuUtiwakeT")
        server.call(breakdown, "ClearRec")
        server.set(breakdown, "rSyuruiID", value=SALARY_KIND)
        server.set(breakdown, "rJyusyo2", value=entry["payer"])
        server.set(breakdown, "rSyumoku", value=entry["description"])
        server.set(breakdown, "rSyunyu", value=entry["receipts"])
        server.set(breakdown, "rTax", value=str(entry["withheld"]))  # an amount may be decimal text
        check(server.call(breakdown, "WriteRec") == 0, "CSyotokuUtiwakeT.WriteRec")
        check(server.call(breakdown, "ReFreshALL") == 0, "CSyotokuUtiwakeT.ReFreshALL")
        check(server.call(breakdown, "ExecuteProc") == 0, "CSyotokuUtiwakeT.ExecuteProc")
        summary = server.create("CSK_SyotokuT")
        server.set(summary, "AutoCountTusan", value=1)
        server.set(summary, "AutoCountHaitoKojyo", value=1)
        check(server.call(summary, "ImportSyotokuUtiwake") == 0, "CSK_SyotokuT.ImportSyotokuUtiwake")
        server.call(ret, "CalculateAB")

        # The deductions the example enters by hand on the form.
        form = server.create("CSK_SinkokusyoT")
        for row in example["rows"]:
            line = {303: SOCIAL_INSURANCE_LINE, 305: LIFE_INSURANCE_LINE}[row["id"]]
            server.set(form, "SinkokuAAutoCount", line, value=1 if row.get("hand", True) else 0)
            server.set(form, "SinkokuA", line, value=row["amount"])

        check(server.call(ret, "SaveAllData") != -1, "CDeclarationT.SaveAllData")
        check(server.call(ret, "Save") == 0, "CDeclarationT.Save")
        lines = [server.get(form, "SinkokuA", n) for n in range(1, FORM_A_LINES + 1)]
        hand = [server.get(form, "SinkokuAAutoCount", n) for n in range(1, FORM_A_LINES + 1)]
    finally:
        check(server.call(ret, "SetUsedFlg", dec_id, False) == 0, "the claim released")
    for obj in (breakdown, summary, form, ret, taxpayer, group):
        check(server.request("release", object=obj) is True, "release")
    return lines, hand, db


def check_errors(server, db):
    """Each bad request gets an error, and the server answers the next one."""
    alive = json.dumps({"jsonrpc": "2.0", "method": "classes", "id": "alive"})

    def still_alive():
        response = server.send_line(alive)
        check(response["id"] == "alive" and "CSYS" in response["result"], f"server after an error: {response}")

    expect_error(server, '{"jsonrpc": "2.0", "method": "get", "id": 1, ', -32700, "malformed JSON")
    still_alive()
    expect_error(server, json.dumps({"jsonrpc": "2.0", "method": "frobnicate", "id": 2}), -32601, "unknown method")
    still_alive()
    form = server.create("CSK_SinkokusyoT")
    error = expect_error(server, json.dumps({"jsonrpc": "2.0", "method": "get", "id": 3, "params": {
        "object": form, "name": "SinkokuA", "args": ["fifteen"]}}), 13, "wrong argument type")
    check("argument 1" in error["message"], f"the message names the argument: {error['message']}")
    still_alive()
    expect_error(server, json.dumps({"jsonrpc": "2.0", "method": "get", "id": 4, "params": {
        "object": form, "name": "NoSuchProperty"}}), 438, "unknown member")
    server.request("release", object=form)
    expect_error(server, json.dumps({"jsonrpc": "2.0", "method": "get", "id": 5, "params": {
        "object": form, "name": "SinkokuA", "args": [1]}}), -32602, "call on a released object")
    still_alive()
    big = json.dumps({"jsonrpc": "2.0", "method": "classes", "id": 6, "params": {"pad": "x" * REQUEST_CAP}})
    expect_error(server, big, -32600, "request larger than the cap")
    still_alive()
    expect_error(server, json.dumps({"jsonrpc": "2.0", "method": "create", "id": 7, "params": {
        "class": "RUDORU21.NoSuchClass"}}), 429, "unregistered class")
    still_alive()
    check(server.call(db, "DBClose") == 0, "CDB.DBClose")


def main():
    command, example_path = sys.argv[1:3]
    with open(example_path, encoding="utf-8") as f:
        example = json.load(f)
    with tempfile.TemporaryDirectory(prefix="rudoru21-serve-") as work:
        expected = computed_by_command(command, example_path, work)
        root = os.path.join(work, "serve")
        run(command, ["setup", "--root", root])
        server = Server(command, root)
        try:
            lines, hand, db = compute_through_serve(server, example)
            check_errors(server, db)
        finally:
            server.close()
    for row in expected["rows"]:
        n = row["row"]
        check(lines[n - 1] == row["amount"], f"line {n} ({row['label']}): serve {lines[n - 1]}, compute {row['amount']}")
        check((hand[n - 1] == 1) == row["hand"], f"line {n}: hand mark")
    check(lines[REFUND_LINE - 1] == expected["totals"]["refund"] and expected["totals"]["refund"] > 0, "the refund")
    print(f"serve_client: the return through serve matches compute; refund {lines[REFUND_LINE - 1]}")


if __name__ == "__main__":
    main()
