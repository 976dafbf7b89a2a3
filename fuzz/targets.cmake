# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets; each has fuzz<name>.cpp and a seed corpus in corpus/<name>/.
set(planox_fuzz_targets projectfile numberreader designrun floorfile)
