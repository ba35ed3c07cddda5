"""Exports the characters with their clips, weapons, items and pictures."""

import clips
import items
import pictures
import units
import weapons

if __name__ == "__main__":
    for module in (clips, units, weapons, items, pictures):
        module.export()
