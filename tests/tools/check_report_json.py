#!/usr/bin/env python3
"""Validates the report tool's JSON against the schema; prints the figures a test compares.

Usage: check_report_json.py SCHEMA JSON
Output: total_principal total_interest total_paid row_count mode
"""
import json
import sys

import jsonschema

schema = json.load(open(sys.argv[1], encoding="utf-8"))
document = json.load(open(sys.argv[2], encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
jsonschema.Draft202012Validator(schema).validate(document)
s = document["summary"]
print(s["total_principal"], s["total_interest"], s["total_paid"], len(document["rows"]),
      s["mode"] if s["mode"] is not None else "-")
