// Base of the objects that take named variables one by one.
#ifndef GENERICSWITCHER_H
#define GENERICSWITCHER_H

class GenericVariable;

class GenericSwitcher {
public:
    GenericSwitcher();
    virtual ~GenericSwitcher();
    // 0 when the variable was taken, 1 when it was not handled, -1 for a bad value.
    virtual int handle(const GenericVariable &variable);

protected:
    // The variable's name with white space removed, in the scratch buffer.
    const char *normalizedName(const GenericVariable &variable);

private:
    GenericSwitcher(const GenericSwitcher &);
    GenericSwitcher &operator=(const GenericSwitcher &);
    char *_scratch;
};

#endif
