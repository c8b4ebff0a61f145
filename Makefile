# The same as sh scripts/setup ACTION: installs what is missing, builds what is needed.
.PHONY: run test package bench clean

run test package bench:
	sh scripts/setup $@

clean:
	rm -rf build build-package
